// Calling a `deserialize_with` function, directly or where the runtime wants a type to deserialize.
#pragma once

#include "de/parameters.h"

namespace vorlo::de {

// `path(deserializer)?`, placed so that a wrong signature is blamed on the attribute. The local
// stays at the call site, or it would not resolve when the path is a `macro_rules!` argument.
Tokens call_deserialize_with(const attr::ExprPath& path, const Ident& deserializer);

// A local type whose `Deserialize` impl puts the function's result in its field `value`.
struct Wrapper {
  Tokens definition;
  Tokens type;
};

Wrapper wrap_deserialize_with(const Parameters& params, const Tokens& value_type,
                              const attr::ExprPath& path);

// Nothing for a field without `deserialize_with`.
std::optional<Wrapper> wrap_deserialize_field_with(const Parameters& params,
                                                   const ast::Field& field);

// `<Type as Deserialize>::deserialize`, at the field.
Tokens deserialize_fn_of(const ast::Field& field);

}  // namespace vorlo::de
