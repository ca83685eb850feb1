/*
 * Looks for attributes that clash with each other or with the shape of the item, once the whole
 * model is built. `check` runs a row of independent tests, each of which records its errors in the
 * `Ctxt` and returns, so one clash does not hide what another test finds. The tests just read the
 * model, except `check_transparent`, which also marks the field that stands for the struct and so
 * needs to know which derive is running.
 */
#include "internals/check.h"

#include <optional>
#include <string>

#include "internals/attr/type_tests.h"
#include "support/format.h"

namespace vorlo::check {
namespace {

using ast::Container;
using ast::Field;
using ast::Shape;
using ast::Variant;
using attr::IdentifierKind;
using ctxt::Ctxt;
using TagKind = attr::TagType::Kind;

void error_at_item(Ctxt& cx, const Container& container, std::string message) {
  cx.error_spanned_by(container.syntax.tokens, std::move(message));
}

// A sequence can only stop short, so once a field may be missing, all later ones may be.
void check_tuple_defaults(Ctxt& cx, const Container& container) {
  // A default on the container can stand in for any missing field, so the order no longer matters.
  if (!container.attrs.default_.is_none() || container.data.shape != Shape::Tuple) return;
  const Field* first_default = nullptr;
  for (const Field& field : container.data.fields) {
    // Skipped fields take no place in the sequence, so they neither need a default nor start the
    // run.
    if (field.attrs.skip_deserializing) continue;
    if (!field.attrs.default_.is_none()) {
      // The first one is kept: with a default on field 1 alone, fields 2 and 3 are both reported
      // and both messages name field 1.
      if (first_default == nullptr) first_default = &field;
    } else if (first_default != nullptr) {
      cx.error_spanned_by(
          field.ty.tokens,
          format(
              "field must have #[vorlo(default)] because previous field {} has #[vorlo(default)]",
              decimal(first_default->member.index)));
    }
  }
}

// The item's own parameters are appended to the remote path.
void check_generic_remote(Ctxt& cx, const Container& container) {
  const std::optional<syntax::Path>& remote = container.attrs.remote;
  if (!remote || container.generics.params.empty()) return;
  // Just the last segment is examined, since that is where the parameters go. An item without
  // parameters has already passed, so it may name a remote such as `Foo<u8>`.
  if (remote->segments.back().form == syntax::PathSegment::Arguments::None) return;
  cx.error_spanned_by(remote->tokens, "remove generic parameters from this path");
}

void check_getters(Ctxt& cx, const Container& container) {
  if (!container.data.has_getter()) return;
  if (container.data.is_enum()) {
    error_at_item(cx, container, R"(#[vorlo(getter = "...")] is not allowed in an enum)");
  } else if (!container.attrs.remote) {
    error_at_item(
        cx, container,
        R"(#[vorlo(getter = "...")] can only be used in structs that have #[vorlo(remote = "...")])");
  }
}

void check_flattened_fields(Ctxt& cx, Shape shape, ast::Fields fields) {
  if (shape == Shape::Struct) return;
  for (const Field& field : fields) {
    if (!field.attrs.flatten) continue;
    cx.error_spanned_by(field.syntax.tokens,
                        format("#[vorlo(flatten)] cannot be used on {} structs",
                               shape == Shape::Newtype ? "newtype" : "tuple"));
  }
}

// An enum has no fields of its own and a struct no variants, so one of the two parts finds nothing
// to do.
void check_flatten(Ctxt& cx, const Container& container) {
  check_flattened_fields(cx, container.data.shape, container.data.fields);
  for (const Variant& variant : container.data.variants) {
    check_flattened_fields(cx, variant.shape, variant.fields);
  }
}

// The first fault wins, so a misplaced tuple variant is told about its shape before its position.
// The tag matters just for enums that are not identifiers; a field identifier goes straight on to
// the shape and position tests.
std::optional<std::string> other_variant_fault(const attr::Container& attrs, const Variant& variant,
                                               bool is_last) {
  if (attrs.identifier == IdentifierKind::Variant) {
    return "#[vorlo(other)] may not be used on a variant identifier";
  }
  if (attrs.identifier == IdentifierKind::None && attrs.tag.kind == TagKind::Untagged) {
    return "#[vorlo(other)] cannot appear on untagged enum";
  }
  if (variant.shape != Shape::Unit) return "#[vorlo(other)] must be on a unit variant";
  if (!is_last) return "#[vorlo(other)] must be on the last variant";
  return std::nullopt;
}

// Handles variants without `other`. In a field identifier a newtype variant may take the last
// place: in `A, B(String), C` it is `B` that is reported, because `C` follows it.
std::optional<std::string> identifier_variant_fault(IdentifierKind kind, const Variant& variant,
                                                    bool is_last) {
  if (kind == IdentifierKind::None || variant.shape == Shape::Unit) return std::nullopt;
  if (kind == IdentifierKind::Variant) {
    return "#[vorlo(variant_identifier)] may only contain unit variants";
  }
  if (variant.shape != Shape::Newtype) {
    return "#[vorlo(field_identifier)] may only contain unit variants";
  }
  if (!is_last) return format("`{}` must be the last variant", variant.ident.text);
  return std::nullopt;
}

void check_catch_all_variants(Ctxt& cx, const Container& container) {
  for (const Variant& variant : container.data.variants) {
    // Compares addresses, so `variant` must stay a reference; a copy would never count as the
    // last.
    const bool is_last = &variant == &container.data.variants.back();
    const std::optional<std::string> fault =
        variant.attrs.other
            ? other_variant_fault(container.attrs, variant, is_last)
            : identifier_variant_fault(container.attrs.identifier, variant, is_last);
    if (fault) cx.error_spanned_by(variant.syntax.tokens, *fault);
  }
}

// A variant's own function sees all of its fields, and sees them every time.
void check_function_against_skips(Ctxt& cx, const Variant& variant, DeriveKind side) {
  const bool is_ser = side == DeriveKind::Serialize;
  if (!(is_ser ? variant.attrs.serialize_with : variant.attrs.deserialize_with)) return;
  // Pointers to members of `Common` work on the attributes of variants and of fields, so one body
  // serves both sides and both levels.
  const auto is_skipped =
      is_ser ? &attr::Common::skip_serializing : &attr::Common::skip_deserializing;
  const std::string_view function = is_ser ? "serialize_with" : "deserialize_with";
  const std::string_view skip = is_ser ? "skip_serializing" : "skip_deserializing";

  const auto report = [&](std::string_view subject, std::string_view keyword) {
    cx.error_spanned_by(variant.syntax.tokens,
                        format("variant `{}` cannot have both #[vorlo({})] and {}#[vorlo({})]",
                               variant.ident.text, function, subject, keyword));
  };
  if (variant.attrs.*is_skipped) report("", skip);
  for (const Field& field : variant.fields) {
    const ast::Member& member = field.member;
    // Tuple fields have no identifier and go by index, as in `a field #0 marked with`.
    const std::string subject = member.ident
                                    ? format("a field `{}` marked with ", member.ident->text)
                                    : format("a field #{} marked with ", decimal(member.index));
    if (field.attrs.*is_skipped) report(subject, skip);
    if (is_ser && field.attrs.skip_serializing_if) report(subject, "skip_serializing_if");
  }
}

void check_variant_functions(Ctxt& cx, const Container& container) {
  for (const Variant& variant : container.data.variants) {
    check_function_against_skips(cx, variant, DeriveKind::Serialize);
    check_function_against_skips(cx, variant, DeriveKind::Deserialize);
  }
}

// The name must matter in at least one direction: a field skipped both ways cannot clash.
// `aliases` stands for all names accepted on reading, which holds because the rename rules run
// before `check`. The set compares names by value, so a `Name` without a span is enough to search
// with.
bool goes_by_name(const Variant& variant, const Field& field, const std::string& name) {
  const bool is_written = !variant.attrs.skip_serializing && !field.attrs.skip_serializing;
  const bool is_read = !variant.attrs.skip_deserializing && !field.attrs.skip_deserializing;
  return (is_written && field.attrs.name.serialize_name.value == name) ||
         (is_read && field.attrs.name.aliases.contains({name}));
}

void check_internal_tag(Ctxt& cx, const Container& container) {
  if (container.attrs.tag.kind != TagKind::Internal) return;
  const std::string& tag = container.attrs.tag.tag;
  for (const Variant& variant : container.data.variants) {
    // In a struct variant the tag sits among the fields, so the names can meet; an untagged
    // variant is written without the tag.
    if (variant.shape != Shape::Struct || variant.attrs.untagged) continue;
    for (const Field& field : variant.fields) {
      if (!goes_by_name(variant, field, tag)) continue;
      // The search ends at the first clash: with the tag `type`, an item gets one error however
      // many variants have a field `type`.
      return error_at_item(cx, container,
                           format("variant field name `{}` conflicts with internal tag", tag));
    }
  }
}

void check_adjacent_tags(Ctxt& cx, const Container& container) {
  const attr::TagType& tags = container.attrs.tag;
  if (tags.kind != TagKind::Adjacent || tags.tag != tags.content) return;
  error_at_item(cx, container,
                format("enum tags `{}` for type and content conflict with each other", tags.tag));
}

// The answer depends on the derive: a field with a default counts for `Serialize` but not for
// `Deserialize`, where the default can fill it. With a plain `a` and a defaulted `b`,
// `Deserialize` chooses `a`, while `Serialize` finds two candidates and reports a fault.
bool could_be_transparent(const Field& field, DeriveKind derive) {
  if (attr::is_phantom_data(field.ty)) return false;
  if (derive == DeriveKind::Serialize) return !field.attrs.skip_serializing;
  return !field.attrs.skip_deserializing && field.attrs.default_.is_none();
}

// Gives what is wrong if there is not exactly one field to mark.
std::optional<std::string_view> mark_transparent_field(ast::Data& data, DeriveKind derive) {
  if (data.is_enum()) return "is not allowed on an enum";
  if (data.shape == Shape::Unit) return "is not allowed on a unit struct";
  // Points into `data.fields`, so the mark lands in the model itself. It is set after the loop,
  // when no second candidate can turn up; on a fault nothing is marked.
  Field* candidate = nullptr;
  for (Field& field : data.fields) {
    if (!could_be_transparent(field, derive)) continue;
    if (candidate != nullptr) return "requires struct to have at most one transparent field";
    candidate = &field;
  }
  if (candidate == nullptr) {
    return derive == DeriveKind::Serialize
               ? "requires at least one field that is not skipped"
               : "requires at least one field that is neither skipped nor has a default";
  }
  candidate->attrs.transparent = true;
  return std::nullopt;
}

void check_transparent(Ctxt& cx, Container& container, DeriveKind derive) {
  if (!container.attrs.transparent) return;
  const auto report = [&](std::string_view fault) {
    error_at_item(cx, container, format("#[vorlo(transparent)] {}", fault));
  };
  if (container.attrs.from) report(R"(is not allowed with #[vorlo(from = "...")])");
  if (container.attrs.try_from) report(R"(is not allowed with #[vorlo(try_from = "...")])");
  if (container.attrs.into) report(R"(is not allowed with #[vorlo(into = "...")])");
  // Runs even after the conversion errors above, so one item can get up to four faults from this
  // test.
  if (const auto fault = mark_transparent_field(container.data, derive)) report(*fault);
}

void check_conversions(Ctxt& cx, const Container& container) {
  if (!container.attrs.from || !container.attrs.try_from) return;
  error_at_item(
      cx, container,
      R"(#[vorlo(from = "...")] and #[vorlo(try_from = "...")] conflict with each other)");
}

}  // namespace

void check(Ctxt& cx, Container& container, DeriveKind derive) {
  check_tuple_defaults(cx, container);
  check_generic_remote(cx, container);
  check_getters(cx, container);
  check_flatten(cx, container);
  check_catch_all_variants(cx, container);
  check_variant_functions(cx, container);
  check_internal_tag(cx, container);
  check_adjacent_tags(cx, container);
  check_transparent(cx, container, derive);
  check_conversions(cx, container);
}

}  // namespace vorlo::check
