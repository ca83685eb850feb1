#include "de/value.h"

#include "codegen/construct.h"
#include "de/missing.h"
#include "tokens/quote.h"

namespace vorlo::de {

Tokens variant_path(const Parameters& params, const Ident& variant) {
  return QUOTE("@this_value::@variant", params.this_value, variant);
}

Tokens constructor(const Parameters& params, const std::optional<Ident>& variant) {
  if (variant) return variant_path(params, *variant);  // enums have no getters
  return params.has_getter ? to_tokens(params.ident) : to_tokens(params.this_value);
}

Tokens into_value(const Parameters& params, const Tokens& constructed) {
  if (!params.has_getter) return constructed;
  const Tokens value_type = params.value_type();
  return QUOTE("_vorlo::__private229::Into::<@value_type>::into(@constructed)", value_type,
               constructed);
}

ast::Shape deserialized_shape(const ast::Variant& variant) {
  const bool is_emptied =
      variant.shape == ast::Shape::Newtype && variant.fields.front().attrs.skip_deserializing;
  return is_emptied ? ast::Shape::Unit : variant.shape;
}

Tokens empty_variant(const Parameters& params, const ast::Variant& variant,
                     const attr::Container& attrs) {
  Tokens path = variant_path(params, variant.ident);
  if (variant.shape == ast::Shape::Unit) return path;
  const fragment::Expr missing{expr_is_missing(variant.fields.front(), attrs)};
  return QUOTE("@path(@missing)", path, missing);
}

Tokens field_types(const ast::Variant& variant) {
  const Tokens types =
      join(variant.fields, ",", [](const ast::Field& field) { return field.ty.tokens; });
  return QUOTE("(@types)", types);
}

Tokens unwrap_to_variant_closure(const Parameters& params, const ast::Variant& variant,
                                 bool with_wrapper) {
  const Tokens types = field_types(variant);
  const Tokens parameter = with_wrapper ? QUOTE("__wrap") : QUOTE("__wrap: @types", types);
  const Tokens source = with_wrapper ? QUOTE("__wrap.value") : QUOTE("__wrap");
  const Tokens value = construct(
      variant_path(params, variant.ident), variant.shape, variant.fields,
      [&](const ast::Field& field) {
        const Tokens index = integer_literal(field.member.index);
        return variant.fields.size() == 1 ? source : QUOTE("@source.@index", source, index);
      });
  return QUOTE("|@parameter| @value", parameter, value);
}

}  // namespace vorlo::de
