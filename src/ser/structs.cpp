/*
 * Generates the body for a struct, chosen by its shape. Named fields become a struct, or a map if
 * a flattened field is to be written; the tag, if there is one, goes ahead of them. Tuple structs
 * announce a length and write their elements in order, whereas newtype and unit structs need a
 * single call and no state.
 */
#include "ser/structs.h"

#include <cstdint>

#include "ser/fields.h"
#include "ser/wrappers.h"
#include "support/bug.h"
#include "support/format.h"
#include "support/search.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;

// A struct with `tag` writes its own name under that key, ahead of its fields.
Tokens serialize_struct_tag_field(const attr::Container& attrs, const StructTrait& trait) {
  // An empty result tells the caller that there is no tag to count.
  if (attrs.tag.kind != attr::TagType::Kind::Internal) return {};
  const Tokens serialize_field = trait.serialize_field();
  return QUOTE("@serialize_field(&mut __vorlo_state, @tag, @serialize_name)?;", serialize_field,
               attrs.tag.tag, attrs.name.serialize_name);
}

Snippet named_fields_body(const Parameters& params, ast::Fields fields,
                          const attr::Container& attrs) {
  const name::Name& name = attrs.name.serialize_name;
  if (fields.size() > UINT32_MAX) {
    bug(format("too many fields in {}: {}, maximum supported count is {}", name.value,
               decimal(fields.size()), decimal(UINT32_MAX)));
  }
  // A flattened field that is always skipped adds no entries, so it does not force a map.
  const bool is_map = any_of(fields, [](const ast::Field& field) {
    return field.attrs.flatten && !field.attrs.skip_serializing;
  });
  const StructTrait& trait = is_map ? StructTrait::SerializeMap : StructTrait::SerializeStruct;
  // The tag uses the same trait as the fields, so it becomes a map entry or a struct field to
  // match them.
  Tokens statements = serialize_struct_tag_field(attrs, trait);
  // Has to be read before the fields are appended, while `statements` holds nothing but the tag. A
  // tag and two plain fields give `true as usize + 1 + 1`, which is 3.
  const Tokens tag_count = statements.empty() ? QUOTE("false as usize") : QUOTE("true as usize");
  statements += serialize_struct_visitor(fields, params, Access::Member, trait);
  // A map is opened without a length, so none is computed.
  if (is_map) return map_body(statements);

  const Tokens len = length_of(tag_count, fields, params, Access::Member);
  return compound_body(
      QUOTE("_vorlo::Serializer::serialize_struct(__serializer, @name, @len)", name, len),
      statements, trait.name);
}

// The length starts from `0`, as a tuple struct gets no tag here.
Snippet tuple_struct_body(const Parameters& params, ast::Fields fields, const name::Name& name) {
  const TupleTrait& trait = TupleTrait::SerializeTupleStruct;
  const Tokens len = length_of(QUOTE("0"), fields, params, Access::Member);
  return compound_body(
      QUOTE("_vorlo::Serializer::serialize_tuple_struct(__serializer, @name, @len)", name, len),
      serialize_tuple_struct_visitor(fields, params, Access::Member, trait), trait.name);
}

// Writes the field even if it is skipped: there is nothing else to write.
Snippet newtype_struct_body(const Parameters& params, const ast::Field& field,
                            const name::Name& name) {
  const Tokens callee = QUOTE_AT(field.span(), "_vorlo::Serializer::serialize_newtype_struct");
  // Takes the wrapped value directly, so `serialize_with` is honoured while the skip attributes
  // are not consulted.
  const Tokens value = wrap_serialize_field_with(params, field, get_member(params, field));
  return Snippet::expression(QUOTE("@callee(__serializer, @name, @value)", callee, name, value));
}

}  // namespace

Snippet struct_body(const Parameters& params, const ast::Data& data, const attr::Container& attrs) {
  const name::Name& name = attrs.name.serialize_name;
  switch (data.shape) {
    case ast::Shape::Struct:
      return named_fields_body(params, data.fields, attrs);
    case ast::Shape::Tuple:
      return tuple_struct_body(params, data.fields, name);
    case ast::Shape::Newtype:
      // A newtype has exactly one field, which `front` relies on.
      return newtype_struct_body(params, data.fields.front(), name);
    case ast::Shape::Unit:
      return Snippet::expression(
          QUOTE("_vorlo::Serializer::serialize_unit_struct(__serializer, @name)", name));
  }
  unreachable();
}

}  // namespace vorlo::ser
