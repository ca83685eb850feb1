#include "de/enum_untagged.h"

#include "de/enum_variants.h"
#include "de/struct_.h"
#include "de/tuple.h"
#include "de/value.h"
#include "de/wrappers.h"
#include "support/bug.h"
#include "support/format.h"

namespace vorlo::de::enum_untagged {
namespace {

using fragment::Snippet;

Tokens read_and_map(const Tokens& deserialize, const Tokens& to_variant) {
  return QUOTE("_vorlo::__private229::Result::map(@deserialize(__deserializer), @to_variant)",
               deserialize, to_variant);
}

Snippet deserialize_unit_variant(const Parameters& params, const ast::Variant& variant,
                                 const attr::Container& attrs) {
  const Tokens no_content = expect_no_content({"UntaggedUnitVisitor"}, params, variant);
  const Tokens value = empty_variant(params, variant, attrs);
  return Snippet::expression(QUOTE(R"(
    match @no_content {
        _vorlo::__private229::Ok(()) => _vorlo::__private229::Ok(@value),
        _vorlo::__private229::Err(__err) => _vorlo::__private229::Err(__err),
    }
  )",
                                   no_content, value));
}

Snippet deserialize_newtype_variant(const Parameters& params, const ast::Variant& variant) {
  const ast::Field& field = variant.fields.front();
  const Tokens path = variant_path(params, variant.ident);
  if (!field.attrs.deserialize_with) {
    return Snippet::expression(read_and_map(deserialize_fn_of(field), path));
  }
  return Snippet::statements(QUOTE(R"(
    let __value: _vorlo::__private229::Result<@ty, _> = @deserialize_with(__deserializer);
    _vorlo::__private229::Result::map(__value, @path)
  )",
                                   field.ty, field.attrs.deserialize_with, path));
}

}  // namespace

Snippet deserialize(const Parameters& params, ast::Variants variants, const attr::Container& attrs,
                    const Tokens& first_attempt) {
  const Tokens attempts = enum_::for_each_deserialized(variants, [&](const ast::Variant& variant) {
    const fragment::Expr attempt{deserialize_variant(params, variant, attrs)};
    return QUOTE(R"(
      if let _vorlo::__private229::Ok(__ok) = @attempt {
          return _vorlo::__private229::Ok(__ok);
      }
    )",
                 attempt);
  });
  const std::string failure = attrs.expecting.value_or(
      format("data did not match any variant of untagged enum {}", params.type_name()));
  return Snippet::statements(QUOTE(R"(
    let __content = _vorlo::de::DeserializeSeed::deserialize(
        _vorlo::__private229::de::ContentVisitor::new(),
        __deserializer
    )?;
    let __deserializer =
        _vorlo::__private229::de::ContentRefDeserializer::<__D::Error>::new(&__content);
    @first_attempt
    @attempts
    _vorlo::__private229::Err(_vorlo::de::Error::custom(@failure))
  )",
                                   first_attempt, attempts, failure));
}

Snippet deserialize_variant(const Parameters& params, const ast::Variant& variant,
                            const attr::Container& attrs) {
  if (const auto& path = variant.attrs.deserialize_with) {
    return Snippet::statements(read_and_map(
        to_tokens(*path), unwrap_to_variant_closure(params, variant, /*with_wrapper=*/false)));
  }
  switch (deserialized_shape(variant)) {
    case ast::Shape::Unit:
      return deserialize_unit_variant(params, variant, attrs);
    case ast::Shape::Newtype:
      return deserialize_newtype_variant(params, variant);
    case ast::Shape::Tuple:
      return tuple::deserialize(params, variant.fields, attrs,
                                {tuple::TupleMode::Kind::Untagged, variant.ident});
    case ast::Shape::Struct:
      return struct_::deserialize(params, variant.fields, attrs,
                                  {struct_::StructMode::Kind::Untagged, variant.ident});
  }
  unreachable();
}

Tokens expect_no_content(const Ident& unit_visitor, const Parameters& params,
                         const ast::Variant& variant) {
  const std::string& type_name = params.type_name();
  const std::string& variant_name = variant.ident.text;
  return QUOTE(R"(
    _vorlo::Deserializer::deserialize_any(
        __deserializer,
        _vorlo::__private229::de::@unit_visitor::new(@type_name, @variant_name)
    )
  )",
               unit_visitor, type_name, variant_name);
}

}  // namespace vorlo::de::enum_untagged
