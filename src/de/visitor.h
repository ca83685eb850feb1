// The helper types, impls and methods that recur in every kind of body.
#pragma once

#include <string_view>

#include "de/parameters.h"

namespace vorlo::de {

// A struct with the item's generics and `'de`. After `fields` it holds two phantoms that use those
// parameters: one called `marker`, and `lifetime`.
Tokens helper_struct(const Parameters& params, const Ident& name, const Tokens& fields = {},
                     const Ident& marker = {"marker"});

// `impl trait<'de> for name { items }`, for such a struct.
Tokens helper_impl(const Parameters& params, const Tokens& trait, const Ident& name,
                   const Tokens& items);

// A helper struct that is a `Visitor` of the item, with the given methods.
Tokens define_visitor(const Parameters& params, const Tokens& methods,
                      const Ident& name = {"__Visitor"});
Tokens visitor_value(const Parameters& params, const Ident& name = {"__Visitor"});

// Makes the helper struct `name` a `DeserializeSeed` of the item.
Tokens seed_impl(const Parameters& params, const Ident& name, const Tokens& body);

// `fn deserialize<__D>(receiver __deserializer: __D) -> Result<value_type, _> { body }`
Tokens deserialize_fn(const Tokens& receiver, const Tokens& value_type, const Lifetime& de_lifetime,
                      const Tokens& body);

Tokens expecting_method(std::string_view text);

// `fn method<__A>(self, binding: __A) { body }`, where `__A` has the runtime's trait `access`.
Tokens access_method(const Parameters& params, const Ident& method, const Tokens& binding,
                     const Ident& access, const Tokens& body);

// `fn method<__E>(parameters) { body }`, for a value that arrives whole.
Tokens value_method(const Ident& method, const Tokens& parameters, const Tokens& body);

// `const FIELDS` or `const VARIANTS`, which the runtime shows in errors.
Tokens names_const(const Ident& name, const Tokens& names);

}  // namespace vorlo::de
