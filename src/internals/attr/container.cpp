// The keywords of the item itself, and the two of Rust's own attributes that matter to us.
#include <initializer_list>

#include "internals/attr/keywords.h"
#include "internals/attr/type_tests.h"
#include "internals/attr/values.h"
#include "support/format.h"
#include "support/search.h"
#include "syntax/parse.h"

namespace vorlo::attr {
namespace {

using syntax::DeriveInput;
using syntax::Meta;

// One slot for each container keyword: parse_keyword fills them and Container::from_ast then reads
// them. The members are initialised in declaration order and each slot's initialiser uses cx, so
// cx has to stay above them. The slots refer to cx and the struct refers to item; both must
// outlive it.
struct ContainerSlots {
  ctxt::Ctxt& cx;
  const DeriveInput& item;
  SidesAttr<name::Name> rename{cx, symbol::rename};
  RenameRulesAttr rename_all{cx, symbol::rename_all};
  RenameRulesAttr rename_all_fields{cx, symbol::rename_all_fields};
  FlagAttr transparent{cx, symbol::transparent};
  FlagAttr deny_unknown_fields{cx, symbol::deny_unknown_fields};
  Attr<Default> default_{cx, symbol::default_};
  SidesAttr<Predicates> bound{cx, symbol::bound};
  FlagAttr untagged{cx, symbol::untagged};
  Attr<std::string> tag{cx, symbol::tag};
  Attr<std::string> content{cx, symbol::content};
  Attr<TokenRange> from{cx, symbol::from};
  Attr<TokenRange> try_from{cx, symbol::try_from};
  Attr<TokenRange> into{cx, symbol::into};
  Attr<syntax::Path> remote{cx, symbol::remote};
  FlagAttr field_identifier{cx, symbol::field_identifier};
  FlagAttr variant_identifier{cx, symbol::variant_identifier};
  Attr<syntax::Path> crate{cx, symbol::crate};
  Attr<std::string> expecting{cx, symbol::expecting};

  bool is_enum() const { return item.kind == DeriveInput::Kind::Enum; }
  bool is_struct() const { return item.kind == DeriveInput::Kind::Struct; }

  // A keyword that does not suit this kind of item.
  void misplaced(const Meta& meta, std::string message) const {
    // The error is recorded, not thrown, so the entries that follow in the same attribute are
    // still read.
    cx.push_error(meta.error(std::move(message)));
  }
};

void parse_rename_all_fields(ContainerSlots& slots, const Meta& meta) {
  if (slots.is_enum()) return slots.rename_all_fields.parse(meta);
  // The value is still parsed on a struct or union and the result dropped, so a malformed value is
  // treated there as it would be on an enum.
  get_renames(slots.cx, symbol::rename_all_fields, meta);
  slots.misplaced(meta, "#[vorlo(rename_all_fields)] can only be used on enums");
}

void parse_default(ContainerSlots& slots, const Meta& meta) {
  const std::optional<Default> value = get_default(slots.cx, meta);
  // Without a usable value there is nothing to place, so the checks on the kind of item are
  // skipped too.
  if (!value) return;
  const bool is_bare = value->kind == Default::Kind::Default;
  const std::string_view written = is_bare ? "#[vorlo(default)]" : R"(#[vorlo(default = "...")])";
  // The kind of item is tested before the kind of its fields, so item.fields is consulted only for
  // a struct. Only a struct that has fields reaches the slot; in the other cases default_ stays
  // empty and the record gets Kind::None.
  if (!slots.is_struct()) {
    slots.misplaced(meta, format("{} can only be used on structs", written));
  } else if (slots.item.fields.kind == syntax::Fields::Kind::Unit) {
    std::string message = format("{} can only be used on structs that have fields", written);
    // The bare keyword points at the list of fields, which is absent.
    if (is_bare) return slots.cx.error_spanned_by(Span::CallSite, std::move(message));
    slots.misplaced(meta, std::move(message));
  } else {
    slots.default_.set(meta.path, *value);
  }
}

void parse_untagged(ContainerSlots& slots, const Meta& meta) {
  // Only an enum fills this slot, so choose_tag_type need not check the kind of item again.
  if (slots.is_enum()) return slots.untagged.set_present(meta.path);
  slots.misplaced(meta, "#[vorlo(untagged)] can only be used on enums");
}

void parse_tag(ContainerSlots& slots, const Meta& meta) {
  const std::optional<name::Name> tag = get_name(slots.cx, symbol::tag, meta);
  if (!tag) return;
  // Of the structs, only one with named fields can take a tag: `struct A { x: u8 }` passes, while
  // `struct A(u8);` and `struct A;` are rejected.
  const bool is_braced = slots.is_struct() && slots.item.fields.kind == syntax::Fields::Kind::Named;
  if (slots.is_enum() || is_braced) return slots.tag.set(meta.path, tag->value);
  slots.misplaced(
      meta, R"(#[vorlo(tag = "...")] can only be used on enums and structs with named fields)");
}

void parse_content(ContainerSlots& slots, const Meta& meta) {
  const std::optional<name::Name> content = get_name(slots.cx, symbol::content, meta);
  if (!content) return;
  // Stored only for enums. On a struct the keyword is reported here and the slot stays empty, so
  // it cannot lead to a second error in choose_tag_type.
  if (slots.is_enum()) return slots.content.set(meta.path, content->value);
  slots.misplaced(meta, R"(#[vorlo(content = "...")] can only be used on enums)");
}

void parse_remote(ContainerSlots& slots, const Meta& meta) {
  std::optional<syntax::Path> path = parse_lit_into_path(slots.cx, symbol::remote, meta);
  // `remote = "Self"` stands for the item's own name: on `struct Point` the slot receives the path
  // `Point`. A path that failed to parse is absent, which this test skips and set_opt ignores.
  if (path && is_primitive_path(*path, "Self")) {
    path = syntax::path_from(to_tokens(slots.item.ident));
  }
  slots.remote.set_opt(meta.path, std::move(path));
}

void parse_expecting(ContainerSlots& slots, const Meta& meta) {
  const std::optional<name::Name> text = get_name(slots.cx, symbol::expecting, meta);
  if (text) slots.expecting.set(meta.path, text->value);
}

// Sends one entry to the slot of its keyword. Repetitions are not checked here: the slot keeps its
// first value and reports the later ones. A new keyword needs both a slot and a branch, or it ends
// in the rejection at the bottom.
void parse_keyword(ContainerSlots& slots, const Meta& meta) {
  ctxt::Ctxt& cx = slots.cx;
  const TokenRange& path = meta.path;
  if (path == symbol::rename) {
    slots.rename.set_opt(path, get_renames(cx, symbol::rename, meta));
  } else if (path == symbol::rename_all) {
    slots.rename_all.parse(meta);
  } else if (path == symbol::rename_all_fields) {
    parse_rename_all_fields(slots, meta);
  } else if (path == symbol::transparent) {
    slots.transparent.set_present(path);
  } else if (path == symbol::deny_unknown_fields) {
    slots.deny_unknown_fields.set_present(path);
  } else if (path == symbol::default_) {
    parse_default(slots, meta);
  } else if (path == symbol::bound) {
    slots.bound.set_opt(path, get_where_predicates(cx, meta));
  } else if (path == symbol::untagged) {
    parse_untagged(slots, meta);
  } else if (path == symbol::tag) {
    parse_tag(slots, meta);
  } else if (path == symbol::content) {
    parse_content(slots, meta);
  } else if (path == symbol::from) {
    slots.from.set_opt(path, parse_lit_into_ty(cx, symbol::from, meta));
  } else if (path == symbol::try_from) {
    slots.try_from.set_opt(path, parse_lit_into_ty(cx, symbol::try_from, meta));
  } else if (path == symbol::into) {
    slots.into.set_opt(path, parse_lit_into_ty(cx, symbol::into, meta));
  } else if (path == symbol::remote) {
    parse_remote(slots, meta);
  } else if (path == symbol::field_identifier) {
    slots.field_identifier.set_present(path);
  } else if (path == symbol::variant_identifier) {
    slots.variant_identifier.set_present(path);
  } else if (path == symbol::crate) {
    slots.crate.set_opt(path, parse_lit_into_path(cx, symbol::crate, meta));
  } else if (path == symbol::expecting) {
    parse_expecting(slots, meta);
  } else {
    // This throws. for_each_keyword catches the error, drops the rest of this one attribute and
    // goes on with the next, while the slots already filled keep their values.
    reject_unknown_keyword("container", meta);
  }
}

void report_at_each(ctxt::Ctxt& cx, std::initializer_list<TokenRange> origins,
                    const char* message) {
  for (const TokenRange& origin : origins) {
    // An empty origin belongs to a keyword that was not written, so callers can pass the origins
    // of all the keywords involved.
    if (!origin.empty()) cx.error_spanned_by(origin, message);
  }
}

// A sequence has no place for an internal tag.
void report_first_tuple_variant(ctxt::Ctxt& cx, const DeriveInput& item) {
  for (const syntax::Variant& variant : item.variants) {
    // A newtype variant such as `A(T)` is let through, because its content may itself be something
    // that has room for a tag. `B(u8, u8)` is reported.
    if (variant.fields.kind != syntax::Fields::Kind::Unnamed || variant.fields.is_newtype()) {
      continue;
    }
    // Returning here limits the report to one variant, however many tuple variants the enum has.
    return cx.error_spanned_by(variant.tokens,
                               R"(#[vorlo(tag = "...")] cannot be used with tuple variants)");
  }
}

// Picks the message for a combination that choose_tag_type has refused, and relies on that.
// Without untagged, only a lone content gets here, since a lone tag and the pair of both are
// valid. With untagged, at least one of tag and content is set, so each test below leaves fewer
// cases, and the last line is for all three.
const char* tag_conflict(bool untagged, bool tag, bool content) {
  if (!untagged) return R"(#[vorlo(tag = "...", content = "...")] must be used together)";
  if (!content) return "enum cannot be both untagged and internally tagged";
  if (!tag) return R"(untagged enum cannot have #[vorlo(content = "...")])";
  return R"(untagged enum cannot have #[vorlo(tag = "...", content = "...")])";
}

// Turns three independent slots into one TagType. Nothing set gives External, untagged alone
// Untagged, tag alone Internal, and tag with content Adjacent: `tag = "t", content = "c"` becomes
// {Adjacent, "t", "c"}. It also reports errors, so a second call for the same slots would report
// them twice.
TagType choose_tag_type(const ContainerSlots& slots) {
  const bool untagged = slots.untagged.get();
  const std::optional<std::string>& tag = slots.tag.get();
  const std::optional<std::string>& content = slots.content.get();
  if (!tag && !content) return {untagged ? TagType::Kind::Untagged : TagType::Kind::External};
  if (tag && !untagged) {
    if (content) return {TagType::Kind::Adjacent, *tag, *content};
    // The check applies to internal tags only; adjacent tagging has returned above, as it keeps
    // the content under a key of its own.
    report_first_tuple_variant(slots.cx, slots.item);
    return {TagType::Kind::Internal, *tag};
  }
  // The same message goes to each keyword that was written: untagged with a tag gives two errors,
  // a lone content gives one.
  report_at_each(slots.cx, {slots.untagged.origin(), slots.tag.origin(), slots.content.origin()},
                 tag_conflict(untagged, tag.has_value(), content.has_value()));
  // After a conflict the record still needs a valid kind, and External needs neither a tag nor a
  // content name.
  return {TagType::Kind::External};
}

IdentifierKind choose_identifier_kind(const ContainerSlots& slots) {
  const bool field = slots.field_identifier.get();
  const bool variant = slots.variant_identifier.get();
  // Both flags are reported at both places, and neither wins: the result is None.
  if (field && variant) {
    report_at_each(
        slots.cx, {slots.field_identifier.origin(), slots.variant_identifier.origin()},
        "#[vorlo(field_identifier)] and #[vorlo(variant_identifier)] cannot both be set");
  } else if (field || variant) {
    if (slots.is_enum()) return field ? IdentifierKind::Field : IdentifierKind::Variant;
    const symbol::Symbol keyword = field ? symbol::field_identifier : symbol::variant_identifier;
    // The error points at the keyword of the item, such as `struct`, not at the attribute, and the
    // result falls through to None.
    slots.cx.error_spanned_by(slots.item.keyword,
                              format("#[vorlo({})] can only be used on an enum", keyword.text));
  }
  return IdentifierKind::None;
}

// `#[repr(..., packed)]` or `#[repr(packed(2))]`
bool is_packed_repr(const syntax::Attribute& attribute) {
  const syntax::Cursor rest(attribute.rest, Span::CallSite);
  // The arguments have to be a group right after the path, since the loop below looks inside it.
  if (attribute.path != symbol::repr || !rest.at(TokenKind::Group)) return false;
  // Walks the group one token tree at a time, commas included. In `repr(C, packed(2))` the trees
  // are `C`, `,`, `packed` and `(2)`, so the third one matches before its argument is reached.
  for (syntax::Cursor hint = rest.inside(); !hint.at_end(); hint.take_tree()) {
    if (hint.peeled().at(symbol::packed.text)) return true;
  }
  return false;
}

bool is_non_exhaustive(const syntax::Attribute& attribute) {
  // The attribute counts only in its bare form, with no tokens after the path.
  return attribute.path == symbol::non_exhaustive && attribute.rest.empty();
}

}  // namespace

// Works in two passes: first every entry of every vorlo attribute goes into the slots, then the
// slots are combined into the record. Rules that involve several keywords are checked in the
// second pass, so the order in which the user wrote the keywords does not affect which
// combinations are accepted.
Container Container::from_ast(ctxt::Ctxt& cx, const DeriveInput& item) {
  ContainerSlots slots{cx, item};
  for_each_keyword(cx, item.attrs, [&](const Meta& meta) { parse_keyword(slots, meta); });
  // The initialisers run in the order written, so errors about tags are recorded before those
  // about identifiers. An absent default becomes Kind::None, while most other absent values stay
  // empty optionals. The packed and non_exhaustive flags come straight from item.attrs, because
  // they are not vorlo keywords and have no slot.
  return {.name = name::MultiName::from_attrs(unraw(item.ident), slots.rename.serialize.get(),
                                              slots.rename.deserialize.get()),
          .transparent = slots.transparent.get(),
          .deny_unknown_fields = slots.deny_unknown_fields.get(),
          .default_ = slots.default_.get().value_or(Default{}),
          .rename_all = slots.rename_all.get(),
          .rename_all_fields = slots.rename_all_fields.get(),
          .ser_bound = slots.bound.serialize.get(),
          .de_bound = slots.bound.deserialize.get(),
          .tag = choose_tag_type(slots),
          .from = slots.from.get(),
          .try_from = slots.try_from.get(),
          .into = slots.into.get(),
          .remote = slots.remote.get(),
          .identifier = choose_identifier_kind(slots),
          .crate = slots.crate.get(),
          .is_packed = any_of(item.attrs, is_packed_repr),
          .expecting = slots.expecting.get(),
          .non_exhaustive = any_of(item.attrs, is_non_exhaustive)};
}

}  // namespace vorlo::attr
