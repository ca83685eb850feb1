/*
 * Generates the code that writes a variant as a struct with a tag and perhaps a content field. A
 * variant with no value or a single one goes straight to `with_content`. Several fields cannot
 * fill one content field, so they are first gathered in a generated wrapper, whose own `serialize`
 * writes them untagged.
 */
#include "ser/adjacent.h"

#include "ser/fields.h"
#include "ser/variant_content.h"
#include "ser/wrappers.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;

// Formats that identify variants by index do so here too.
Tokens adjacent_tag_value(const name::Name& enum_name, const ast::Variant& variant) {
  const Tokens index = integer_literal(variant.index, "u32");
  return QUOTE(R"(
    &_vorlo::__private229::ser::AdjacentlyTaggedEnumVariant {
        enum_name: @enum_name,
        variant_index: @index,
        variant_name: @serialize_name,
    }
  )",
               enum_name, index, variant.attrs.name.serialize_name);
}

Snippet with_content(const ast::Variant& variant, const attr::Container& attrs,
                     const std::optional<SingleValue>& content) {
  const name::Name& enum_name = attrs.name.serialize_name;
  Tokens entry;
  // Without content the entry stays empty and the struct holds just the tag. The entry writes to
  // `__struct`, so that name must be in scope where `tag_struct` places it.
  if (content) {
    const Tokens serialize_field = StructTrait::SerializeStruct.serialize_field(content->span);
    entry = QUOTE("@serialize_field(&mut __struct, @content, @value)?;", serialize_field,
                  attrs.tag.content, content->value);
  }
  return tag_struct(enum_name, attrs.tag.tag, adjacent_tag_value(enum_name, variant), entry);
}

// The content is a wrapper that binds the fields again and writes them untagged.
Snippet with_wrapped_content(const Parameters& params, const ast::Variant& variant,
                             const attr::Container& attrs) {
  const Wrapper wrapper{{"__AdjacentlyTagged"}, {"data"}, variant.fields};
  const Tokens bindings = binding_tuple(variant.fields);
  const fragment::Body untagged{
      serialize_untagged_variant(params, variant, variant.attrs.name.serialize_name)};
  // A field that is skipped leaves its binding unused, and the lint would then warn in the user's
  // crate.
  const Tokens body = QUOTE(R"(
    #[allow(unused_variables)]
    let (@bindings) = self.data;
    @untagged
  )",
                            bindings, untagged);
  const Tokens definition = wrapper.definition(params, {"__serializer"}, body);
  const Tokens value = wrapper.value(params, bindings);
  // Seen from outside, the wrapper is a single value, so the same function serves both paths.
  const fragment::Body write{
      with_content(variant, attrs, SingleValue{QUOTE("&@value", value), Span::CallSite})};
  return Snippet::statements(QUOTE("@definition @write", definition, write));
}

}  // namespace

Snippet serialize_adjacently_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                            const attr::Container& attrs) {
  const ast::Shape shape = serialized_shape(variant);
  // `serialize_with` on the variant takes over its fields whatever the shape, so even a unit
  // variant with it goes through the wrapper.
  if (variant.attrs.serialize_with || shape == ast::Shape::Tuple || shape == ast::Shape::Struct) {
    return with_wrapped_content(params, variant, attrs);
  }
  return with_content(variant, attrs, single_value(params, variant));
}

}  // namespace vorlo::ser
