#include "ser/variant_content.h"

#include "ser/fields.h"
#include "ser/wrappers.h"
#include "support/search.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;
using StructMode = StructVariantMode::Kind;

Tokens variant_length(const Parameters& params, const ast::Variant& variant) {
  return length_of(QUOTE("0"), variant.fields, params, Access::Binding);
}

// The statements for the internal tag, if there is one, and for the fields.
Tokens variant_entries(StructVariantMode mode, const Parameters& params,
                       const ast::Variant& variant, const StructTrait& trait) {
  Tokens fields = serialize_struct_visitor(variant.fields, params, Access::Binding, trait);
  if (mode.kind != StructMode::InternallyTagged) return fields;
  const Tokens serialize_field = trait.serialize_field();
  return QUOTE("@serialize_field(&mut __vorlo_state, @tag, @serialize_name,)?; @fields",
               serialize_field, mode.tag, variant.attrs.name.serialize_name, fields);
}

// The runtime has no variant that is a map, so the map becomes the content of a newtype variant.
Snippet map_as_newtype_variant(const Parameters& params, const ast::Variant& variant,
                               const name::Name& name, const fragment::Body& map) {
  const Wrapper wrapper{{"__EnumFlatten"}, {"data"}, variant.fields};
  const Tokens bindings = binding_tuple(variant.fields);
  const Tokens definition = wrapper.definition(
      params, {"__serializer"}, QUOTE("let (@bindings) = self.data; @map", bindings, map));
  const Tokens identity = variant_identity(name, variant);
  const Tokens value = wrapper.value(params, bindings);
  return Snippet::statements(QUOTE(R"(
    @definition
    _vorlo::Serializer::serialize_newtype_variant(__serializer, @identity, &@value)
  )",
                                   definition, identity, value));
}

Snippet flattened_variant(StructVariantMode mode, const Parameters& params,
                          const ast::Variant& variant, const name::Name& name) {
  Snippet map = map_body(variant_entries(mode, params, variant, StructTrait::SerializeMap));
  if (mode.kind != StructMode::ExternallyTagged) return map;
  return map_as_newtype_variant(params, variant, name, {std::move(map)});
}

Tokens open_struct_variant(StructVariantMode mode, const Parameters& params,
                           const ast::Variant& variant, const name::Name& name) {
  Tokens len = variant_length(params, variant);
  if (mode.kind == StructMode::ExternallyTagged) {
    const Tokens identity = variant_identity(name, variant);
    return QUOTE("_vorlo::Serializer::serialize_struct_variant(__serializer, @identity, @len,)",
                 identity, len);
  }
  if (mode.kind == StructMode::InternallyTagged) len = QUOTE("@len + 1", len);
  return QUOTE("_vorlo::Serializer::serialize_struct(__serializer, @name, @len,)", name, len);
}

}  // namespace

ast::Shape serialized_shape(const ast::Variant& variant) {
  const bool is_emptied =
      variant.shape == ast::Shape::Newtype && variant.fields.front().attrs.skip_serializing;
  return is_emptied ? ast::Shape::Unit : variant.shape;
}

Tokens variant_identity(const name::Name& enum_name, const ast::Variant& variant) {
  const Tokens index = integer_literal(variant.index, "u32");
  return QUOTE("@enum_name, @index, @serialize_name", enum_name, index,
               variant.attrs.name.serialize_name);
}

std::optional<SingleValue> single_value(const Parameters& params, const ast::Variant& variant) {
  if (const auto& path = variant.attrs.serialize_with) {
    return SingleValue{wrap_serialize_variant_with(params, *path, variant.fields), Span::CallSite};
  }
  if (serialized_shape(variant) != ast::Shape::Newtype) return std::nullopt;
  const ast::Field& field = variant.fields.front();
  return SingleValue{wrap_serialize_field_with(params, field, to_tokens(binding(field))),
                     field.span()};
}

Snippet serialize_tuple_variant(TupleVariantMode mode, const Parameters& params,
                                const ast::Variant& variant, const name::Name& name) {
  const bool is_tagged = mode == TupleVariantMode::ExternallyTagged;
  const TupleTrait& trait =
      is_tagged ? TupleTrait::SerializeTupleVariant : TupleTrait::SerializeTuple;
  const Tokens identity = variant_identity(name, variant);
  const Tokens len = variant_length(params, variant);
  const Tokens open =
      is_tagged
          ? QUOTE("_vorlo::Serializer::serialize_tuple_variant(__serializer, @identity, @len)",
                  identity, len)
          : QUOTE("_vorlo::Serializer::serialize_tuple(__serializer, @len)", len);
  return compound_body(
      open, serialize_tuple_struct_visitor(variant.fields, params, Access::Binding, trait),
      trait.name);
}

Snippet serialize_struct_variant(StructVariantMode mode, const Parameters& params,
                                 const ast::Variant& variant, const name::Name& name) {
  // Unlike in a struct, a flattened field counts even if it is skipped.
  if (any_of(variant.fields, [](const ast::Field& field) { return field.attrs.flatten; })) {
    return flattened_variant(mode, params, variant, name);
  }
  const StructTrait& trait = mode.kind == StructMode::ExternallyTagged
                                 ? StructTrait::SerializeStructVariant
                                 : StructTrait::SerializeStruct;
  return compound_body(open_struct_variant(mode, params, variant, name),
                       variant_entries(mode, params, variant, trait), trait.name);
}

Snippet serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                   const name::Name& name) {
  if (const std::optional<SingleValue> single = single_value(params, variant)) {
    const Tokens serialize = QUOTE_AT(single->span, "_vorlo::Serialize::serialize");
    return Snippet::expression(QUOTE("@serialize(@value, __serializer)", serialize, single->value));
  }
  switch (serialized_shape(variant)) {
    case ast::Shape::Tuple:
      return serialize_tuple_variant(TupleVariantMode::Untagged, params, variant, name);
    case ast::Shape::Struct:
      return serialize_struct_variant({StructMode::Untagged}, params, variant, name);
    default:
      return Snippet::expression(QUOTE("_vorlo::Serializer::serialize_unit(__serializer)"));
  }
}

Snippet tag_struct(const name::Name& name, std::string_view tag, const Tokens& tag_value,
                   const Tokens& content) {
  const Tokens len = integer_literal(content.empty() ? 1 : 2);
  return Snippet::statements(QUOTE(R"(
    let mut __struct = _vorlo::Serializer::serialize_struct(__serializer, @name, @len)?;
    _vorlo::ser::SerializeStruct::serialize_field(&mut __struct, @tag, @tag_value)?;
    @content
    _vorlo::ser::SerializeStruct::end(__struct)
  )",
                                   name, len, tag, tag_value, content));
}

}  // namespace vorlo::ser
