#include "de/enum_internally.h"

#include "de/enum_untagged.h"
#include "de/enum_variants.h"
#include "de/struct_.h"
#include "de/value.h"
#include "support/bug.h"
#include "support/format.h"

namespace vorlo::de::enum_internally {
namespace {

using fragment::Snippet;

// Reads what was left beside the tag from `__deserializer`.
Snippet variant_body(const Parameters& params, const ast::Variant& variant,
                     const attr::Container& attrs) {
  const ast::Shape shape = deserialized_shape(variant);
  if (variant.attrs.deserialize_with || shape == ast::Shape::Newtype) {
    return enum_untagged::deserialize_variant(params, variant, attrs);
  }
  if (shape == ast::Shape::Struct) {
    return struct_::deserialize(params, variant.fields, attrs,
                                {struct_::StructMode::Kind::InternallyTagged, variant.ident});
  }
  if (shape == ast::Shape::Tuple) unreachable("checked in vorlo_derive_internals");
  const Tokens no_content =
      enum_untagged::expect_no_content({"InternallyTaggedUnitVisitor"}, params, variant);
  const Tokens value = empty_variant(params, variant, attrs);
  return Snippet::statements(
      QUOTE("@no_content?; _vorlo::__private229::Ok(@value)", no_content, value));
}

}  // namespace

Snippet deserialize(const Parameters& params, ast::Variants variants,
                    const attr::Container& attrs) {
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  const std::string expecting =
      attrs.expecting.value_or(format("internally tagged enum {}", params.type_name()));
  const Tokens arms = enum_::tag_arms(
      variants, [&](const ast::Variant& variant) { return variant_body(params, variant, attrs); });
  return Snippet::statements(QUOTE(R"(
    @identifier_enum
    @variants_const
    let (__tag, __content) = _vorlo::Deserializer::deserialize_any(
        __deserializer,
        _vorlo::__private229::de::TaggedContentVisitor::<__Field>::new(@tag, @expecting)
    )?;
    let __deserializer = _vorlo::__private229::de::ContentDeserializer::<__D::Error>::new(__content);
    match __tag {
        @arms
    }
  )",
                                   tags.identifier_enum, tags.variants_const, attrs.tag.tag,
                                   expecting, arms));
}

}  // namespace vorlo::de::enum_internally
