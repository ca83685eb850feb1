/*
 * Reads the keywords that variants and fields share, and the rename rules that containers use as
 * well. Parsing writes into slots, which report repetitions themselves; common_record then copies
 * the finished slots into a record. Renaming by rule is a separate, later step on that record,
 * because it must know which names were given explicitly. Mistakes in a value are recorded in the
 * collector, while an unknown keyword throws and so ends its attribute.
 */
#include "internals/attr/keywords.h"

#include "internals/attr/values.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::attr {
namespace {

// The first deserialize name is the main one; all of them are accepted.
void parse_rename(CommonSlots& slots, const syntax::Meta& meta) {
  const MultipleRenames names = get_multiple_renames(slots.cx, meta);
  // Serializing has a single name, so a second one is reported as a duplicate. Deserialize names
  // go through set_if_empty, which reports nothing: with "a" and then "b", "a" is the main name
  // and both are aliases.
  slots.rename.serialize.set_opt(meta.path, names.serialize);
  for (const name::Name& name : names.deserialize) {
    slots.rename.deserialize.set_if_empty(name);
    slots.aliases.insert(meta.path, name);
  }
}

ExprPath function_in(const ExprPath& module, symbol::Symbol name) {
  // The identifier takes the span of the module path, so that a compiler error about a missing
  // function points at what the user wrote. `with = "m"` leads to `m::serialize` and
  // `m::deserialize`.
  const Ident function{std::string(name.text), module.span()};
  return ExprPath(QUOTE("@module::@function", module, function));
}

void parse_with(CommonSlots& slots, const syntax::Meta& meta) {
  if (const auto module = parse_lit_into_expr_path(slots.cx, symbol::with, meta)) {
    // Fills the same slots as `serialize_with` and `deserialize_with`, so combining `with` and
    // either of them is reported as a duplicate of that keyword.
    slots.serialize_with.set(meta.path, function_in(*module, symbol::serialize));
    slots.deserialize_with.set(meta.path, function_in(*module, symbol::deserialize));
  }
}

}  // namespace

void reject_unknown_keyword(std::string_view place, const syntax::Meta& meta) {
  throw meta.error(format("unknown vorlo {} attribute `{}`", place, syntax::path_text(meta.path)));
}

name::Name unraw(const Ident& ident) {
  // Drops the two characters of the raw prefix if present and keeps the span, so errors still
  // point at the identifier.
  return {ident.text.substr(ident.text.starts_with("r#") ? 2 : 0), ident.span};
}

void RenameRulesAttr::parse(const syntax::Meta& meta) {
  // Has to be checked before get_renames reads the input. In the form `rename_all = "..."` one
  // string serves both sides, and an unknown rule in it would otherwise be reported twice.
  const bool is_one_name = meta.input.at("=");
  const auto set = [&](Attr<case_::RenameRule>& slot, const std::optional<name::Name>& name,
                       bool report_unknown) {
    if (!name) return;
    // An unknown rule leaves its slot empty, which get() later turns into RenameRule::None.
    if (const std::optional<case_::RenameRule> rule = case_::from_str(name->value)) {
      slot.set(meta.path, *rule);
    } else if (report_unknown) {
      cx_.error_spanned_by(name->span, case_::UnknownRuleError{name->value}.message());
    }
  };
  const Sides<std::optional<name::Name>> names = get_renames(cx_, keyword_, meta);
  set(rules_.serialize, names.serialize, true);
  set(rules_.deserialize, names.deserialize, !is_one_name);
}

RenameRulePair RenameRulesAttr::get() const {
  return {rules_.serialize.get().value_or(case_::RenameRule::None),
          rules_.deserialize.get().value_or(case_::RenameRule::None)};
}

bool parse_common_keyword(CommonSlots& slots, const syntax::Meta& meta) {
  ctxt::Ctxt& cx = slots.cx;
  const TokenRange& path = meta.path;
  if (path == symbol::rename) {
    parse_rename(slots, meta);
  } else if (path == symbol::alias) {
    if (const auto alias = get_name(cx, symbol::alias, meta)) slots.aliases.insert(path, *alias);
  } else if (path == symbol::skip) {
    // `skip` sets both flags, so adding `skip_serializing` or `skip_deserializing` to it counts as
    // a repetition.
    slots.skip_serializing.set_present(path);
    slots.skip_deserializing.set_present(path);
  } else if (path == symbol::skip_serializing) {
    slots.skip_serializing.set_present(path);
  } else if (path == symbol::skip_deserializing) {
    slots.skip_deserializing.set_present(path);
  } else if (path == symbol::with) {
    parse_with(slots, meta);
  } else if (path == symbol::serialize_with) {
    slots.serialize_with.set_opt(path, parse_lit_into_expr_path(cx, symbol::serialize_with, meta));
  } else if (path == symbol::deserialize_with) {
    slots.deserialize_with.set_opt(path,
                                   parse_lit_into_expr_path(cx, symbol::deserialize_with, meta));
  } else if (path == symbol::bound) {
    slots.bound.set_opt(path, get_where_predicates(cx, meta));
  } else {
    // Nothing has been read or stored at this point, so the caller is free to treat the entry as
    // unknown.
    return false;
  }
  return true;
}

Common common_record(const CommonSlots& slots, const name::Name& source_name) {
  // Takes the whole list of aliases with get(), not at_most_one(), since several names are
  // legitimate here.
  return {.name = name::MultiName::from_attrs(source_name, slots.rename.serialize.get(),
                                              slots.rename.deserialize.get(), slots.aliases.get()),
          .skip_serializing = slots.skip_serializing.get(),
          .skip_deserializing = slots.skip_deserializing.get(),
          .serialize_with = slots.serialize_with.get(),
          .deserialize_with = slots.deserialize_with.get(),
          .ser_bound = slots.bound.serialize.get(),
          .de_bound = slots.bound.deserialize.get()};
}

void rename_by_rules(name::MultiName& name, RenameRulePair rules,
                     std::string (*apply)(case_::RenameRule, std::string_view)) {
  if (!name.serialize_explicit) {
    name.serialize_name.value = apply(rules.serialize, name.serialize_name.value);
  }
  if (!name.deserialize_explicit) {
    name.deserialize_name.value = apply(rules.deserialize, name.deserialize_name.value);
  }
  // Has to follow the conversion above, or the unconverted name would become the alias. A second
  // call would convert the names again and leave the earlier one among the aliases.
  name.aliases.insert(name.deserialize_name);
}

}  // namespace vorlo::attr
