#include "de/wrappers.h"

#include "de/visitor.h"
#include "tokens/quote.h"

namespace vorlo::de {

Tokens call_deserialize_with(const attr::ExprPath& path, const Ident& deserializer) {
  return QUOTE_AT(path.span(), "@path(@deserializer)?", path, deserializer);
}

Wrapper wrap_deserialize_with(const Parameters& params, const Tokens& value_type,
                              const attr::ExprPath& path) {
  const Ident name{"__DeserializeWith"};
  const Tokens call = call_deserialize_with(path, {"__deserializer"});
  const Tokens body = QUOTE(R"(
    _vorlo::__private229::Ok(@name {
        value: @call,
        phantom: _vorlo::__private229::PhantomData,
        lifetime: _vorlo::__private229::PhantomData,
    })
  )",
                            name, call);
  Tokens definition =
      helper_struct(params, name, QUOTE("value: @value_type,", value_type), {"phantom"});
  definition += helper_impl(params, QUOTE("_vorlo::Deserialize"), name,
                            deserialize_fn({}, QUOTE("Self"), params.de_lifetime(), body));
  const DeTypeGenerics de_type_generics{params};
  return {definition, QUOTE("@name @de_type_generics", name, de_type_generics)};
}

std::optional<Wrapper> wrap_deserialize_field_with(const Parameters& params,
                                                   const ast::Field& field) {
  const std::optional<attr::ExprPath>& path = field.attrs.deserialize_with;
  if (!path) return std::nullopt;
  return wrap_deserialize_with(params, to_tokens(field.ty), *path);
}

Tokens deserialize_fn_of(const ast::Field& field) {
  return QUOTE_AT(field.span(), "<@ty as _vorlo::Deserialize>::deserialize", field.ty);
}

}  // namespace vorlo::de
