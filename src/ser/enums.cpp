/*
 * Builds the `match` that serializes an enum. A skipped variant gets an arm that returns an error;
 * for the others the pattern binds the fields by reference and `variant_body` picks a writer by
 * the tagging in force. With external and internal tagging, a variant that amounts to a single
 * value is handled first, and the rest are told apart by their serialized shape. The bodies refer
 * to fields by the names bound in the pattern, so both sides must take them from `binding`.
 */
#include "ser/enums.h"

#include <cstdint>

#include "codegen/private.h"
#include "ser/adjacent.h"
#include "ser/variant_content.h"
#include "ser/wrappers.h"
#include "support/bug.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;

Snippet externally_tagged(const Parameters& params, const ast::Variant& variant,
                          const name::Name& enum_name) {
  const Tokens identity = variant_identity(enum_name, variant);
  // Comes before the switch, so the shapes below matter just for variants without a single value.
  // The span makes a compile error about the value point at it.
  if (const std::optional<SingleValue> single = single_value(params, variant)) {
    const Tokens callee = QUOTE_AT(single->span, "_vorlo::Serializer::serialize_newtype_variant");
    return Snippet::expression(
        QUOTE("@callee(__serializer, @identity, @value,)", callee, identity, single->value));
  }
  switch (serialized_shape(variant)) {
    case ast::Shape::Tuple:
      return serialize_tuple_variant(TupleVariantMode::ExternallyTagged, params, variant,
                                     enum_name);
    case ast::Shape::Struct:
      return serialize_struct_variant({StructVariantMode::Kind::ExternallyTagged}, params, variant,
                                      enum_name);
    default:
      return Snippet::expression(
          QUOTE("_vorlo::Serializer::serialize_unit_variant(__serializer, @identity,)", identity));
  }
}

// The runtime slips the tag into whatever the value writes. The Rust names are for its errors.
Snippet tagged_newtype(const Parameters& params, const ast::Variant& variant, std::string_view tag,
                       const SingleValue& single) {
  // Passes two sets of names. For a variant `Round` of `Shape`, renamed to `round` and with the
  // tag `type`, the output gets `type: "round"`, while an error can speak of `Shape::Round`.
  const Ident private_ = private_::ident();
  const Tokens callee =
      QUOTE_AT(single.span, "_vorlo::@private_::ser::serialize_tagged_newtype", private_);
  const std::string& type_name = params.type_name();
  const std::string& variant_name = variant.ident.text;
  return Snippet::expression(
      QUOTE("@callee(__serializer, @type_name, @variant_name, @tag, @serialize_name, @value,)",
            callee, type_name, variant_name, tag, variant.attrs.name.serialize_name, single.value));
}

Snippet internally_tagged(const Parameters& params, const ast::Variant& variant,
                          const name::Name& enum_name, std::string_view tag) {
  if (const std::optional<SingleValue> single = single_value(params, variant)) {
    return tagged_newtype(params, variant, tag, *single);
  }
  switch (serialized_shape(variant)) {
    // A tuple has no keys, so there is no place among its elements for a tag. Such items must be
    // rejected before code is generated.
    case ast::Shape::Tuple:
      unreachable("checked in vorlo_derive_internals");
    case ast::Shape::Struct:
      return serialize_struct_variant({StructVariantMode::Kind::InternallyTagged, tag}, params,
                                      variant, enum_name);
    default:
      // Nothing but the tag is left to write, so the result is a struct with that one field.
      return tag_struct(enum_name, tag, to_tokens(variant.attrs.name.serialize_name));
  }
}

Snippet variant_body(const Parameters& params, const ast::Variant& variant,
                     const attr::Container& attrs) {
  using Tagging = attr::TagType::Kind;
  const name::Name& enum_name = attrs.name.serialize_name;
  // `untagged` on a variant beats the tagging of the enum: in an enum with `tag = "t"`, such a
  // variant is written without `t` while its siblings keep it.
  switch (variant.attrs.untagged ? Tagging::Untagged : attrs.tag.kind) {
    case Tagging::External:
      return externally_tagged(params, variant, enum_name);
    case Tagging::Internal:
      return internally_tagged(params, variant, enum_name, attrs.tag.tag);
    case Tagging::Adjacent:
      return serialize_adjacently_tagged_variant(params, variant, attrs);
    case Tagging::Untagged:
      return serialize_untagged_variant(params, variant, enum_name);
  }
  unreachable();
}

// `Enum::Variant`, with `fields` in the variant's kind of brackets.
Tokens variant_pattern(const Parameters& params, const ast::Variant& variant,
                       const Tokens& fields) {
  // The brackets follow the declared shape and not the serialized one, because the pattern has to
  // match the Rust declaration even where fields are skipped.
  Tokens path = QUOTE("@this_value::@ident", params.this_value, variant.ident);
  if (variant.shape == ast::Shape::Unit) return path;
  if (variant.shape == ast::Shape::Struct) return QUOTE("@path { @fields }", path, fields);
  return QUOTE("@path(@fields)", path, fields);
}

Tokens skipped_variant_arm(const Parameters& params, const ast::Variant& variant) {
  // `..` ignores the fields in both kinds of brackets; a unit variant gets no brackets and drops
  // it.
  const Tokens pattern = variant_pattern(params, variant, QUOTE(".."));
  const std::string message = format("the enum variant {}::{} cannot be serialized",
                                     params.type_name(), variant.ident.text);
  return QUOTE("@pattern => _vorlo::__private229::Err(_vorlo::ser::Error::custom(@message)),",
               pattern, message);
}

Tokens serialize_variant(const Parameters& params, const ast::Variant& variant,
                         const attr::Container& attrs) {
  if (variant.attrs.skip_serializing) return skipped_variant_arm(params, variant);
  // Covers skipped fields too, as the pattern must account for each field. The `match` is on
  // `*self`, a borrowed place, so without `ref` the arm would try to move the fields out.
  const Tokens bindings = join(variant.fields, ",", [](const ast::Field& field) {
    const Ident name = binding(field);
    return QUOTE("ref @name", name);
  });
  const Tokens pattern = variant_pattern(params, variant, bindings);
  const fragment::Match body{variant_body(params, variant, attrs)};
  return QUOTE("@pattern => @body", pattern, body);
}

}  // namespace

Snippet enum_body(const Parameters& params, ast::Variants variants, const attr::Container& attrs) {
  // Variant indexes are written as `u32`, so the count has to fit: 4294967295 variants pass, one
  // more stops here.
  if (variants.size() > UINT32_MAX) {
    bug("assertion failed: variants.len() as u64 <= u64::from(u32::MAX)");
  }
  Tokens arms = concat(variants, [&](const ast::Variant& variant) {
    return serialize_variant(params, variant, attrs);
  });
  // Rust demands a catch-all arm for a `#[non_exhaustive]` enum of another crate. It has to stay
  // last, since it matches anything, and it turns a variant unknown to the local copy into a
  // runtime error.
  if (params.is_remote && attrs.non_exhaustive) {
    arms += QUOTE(R"(
      ref unrecognized => _vorlo::__private229::Err(_vorlo::ser::Error::custom(
          _vorlo::__private229::ser::CannotSerializeVariant(unrecognized)
      )),
    )");
  }
  return Snippet::expression(QUOTE("match *@self_binding { @arms }", params.self_binding, arms));
}

}  // namespace vorlo::ser
