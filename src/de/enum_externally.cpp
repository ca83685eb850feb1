#include "de/enum_externally.h"

#include "de/enum_variants.h"
#include "de/struct_.h"
#include "de/tuple.h"
#include "de/value.h"
#include "de/visitor.h"
#include "de/wrappers.h"
#include "support/bug.h"
#include "support/format.h"

namespace vorlo::de::enum_externally {
namespace {

using fragment::Snippet;

Snippet through_wrapper(const Wrapper& wrapper, const Tokens& to_variant) {
  return Snippet::statements(QUOTE(R"(
    @definition
    _vorlo::__private229::Result::map(
        _vorlo::de::VariantAccess::newtype_variant::<@type>(__variant),
        @to_variant
    )
  )",
                                   wrapper.definition, wrapper.type, to_variant));
}

Snippet unit_variant(const Tokens& value) {
  return Snippet::statements(QUOTE(R"(
    _vorlo::de::VariantAccess::unit_variant(__variant)?;
    _vorlo::__private229::Ok(@value)
  )",
                                   value));
}

Snippet newtype_variant(const Parameters& params, const ast::Variant& variant) {
  const ast::Field& field = variant.fields.front();
  const Tokens path = variant_path(params, variant.ident);
  if (const std::optional<Wrapper> wrapper = wrap_deserialize_field_with(params, field)) {
    return through_wrapper(*wrapper, QUOTE("|__wrapper| @path(__wrapper.value)", path));
  }
  const Tokens read =
      QUOTE_AT(field.span(), "_vorlo::de::VariantAccess::newtype_variant::<@ty>", field.ty);
  return Snippet::expression(
      QUOTE("_vorlo::__private229::Result::map(@read(__variant), @path)", read, path));
}

// Reads the content from `__variant`.
Snippet variant_body(const Parameters& params, const ast::Variant& variant,
                     const attr::Container& attrs) {
  if (const auto& path = variant.attrs.deserialize_with) {
    return through_wrapper(wrap_deserialize_with(params, field_types(variant), *path),
                           unwrap_to_variant_closure(params, variant, /*with_wrapper=*/true));
  }
  switch (deserialized_shape(variant)) {
    case ast::Shape::Unit:
      return unit_variant(empty_variant(params, variant, attrs));
    case ast::Shape::Newtype:
      return newtype_variant(params, variant);
    case ast::Shape::Tuple:
      return tuple::deserialize(params, variant.fields, attrs,
                                {tuple::TupleMode::Kind::ExternallyTagged, variant.ident});
    case ast::Shape::Struct:
      return struct_::deserialize(params, variant.fields, attrs,
                                  {struct_::StructMode::Kind::ExternallyTagged, variant.ident});
  }
  unreachable();
}

Tokens visit_enum_body(const Parameters& params, ast::Variants variants,
                       const attr::Container& attrs) {
  const Tokens arms = enum_::for_each_deserialized(variants, [&](const ast::Variant& variant) {
    const Tokens tag = enum_::tag_of(variant);
    const fragment::Match body{variant_body(params, variant, attrs)};
    return QUOTE("_vorlo::__private229::Ok((@tag, __variant)) => @body", tag, body);
  });
  if (arms.empty()) {
    return QUOTE(R"(
      _vorlo::__private229::Result::map(
          _vorlo::de::EnumAccess::variant::<__Field>(__data),
          |(__impossible, _)| match __impossible {}
      )
    )");
  }
  return QUOTE(R"(
    match _vorlo::de::EnumAccess::variant(__data) {
        @arms
        _vorlo::__private229::Err(__err) => _vorlo::__private229::Err(__err),
    }
  )",
               arms);
}

}  // namespace

Snippet deserialize(const Parameters& params, ast::Variants variants,
                    const attr::Container& attrs) {
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  Tokens methods =
      expecting_method(attrs.expecting.value_or(format("enum {}", params.type_name())));
  methods += access_method(params, {"visit_enum"}, QUOTE("__data"), {"EnumAccess"},
                           visit_enum_body(params, variants, attrs));
  const Tokens definition = define_visitor(params, methods);
  const Tokens visitor = visitor_value(params);
  return Snippet::statements(QUOTE(R"(
    @identifier_enum
    @definition
    @variants_const
    _vorlo::Deserializer::deserialize_enum(__deserializer, @deserialize_name, VARIANTS, @visitor,)
  )",
                                   tags.identifier_enum, definition, tags.variants_const,
                                   attrs.name.deserialize_name, visitor));
}

}  // namespace vorlo::de::enum_externally
