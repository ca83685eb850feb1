// Local types that give references to some fields a `Serialize` impl of their own, for where the
// runtime wants one value to serialize.
#pragma once

#include "ser/parameters.h"

namespace vorlo::ser {

// `fn serialize<__S>(receiver, serializer: __S) -> ... { body }`
Tokens serialize_fn(const Tokens& receiver, const Ident& serializer, const Tokens& body);

// The name that a variant's pattern binds the field to.
Ident binding(const ast::Field& field);

// `a, b,`: the contents of a tuple of the fields' bindings.
Tokens binding_tuple(ast::Fields fields);

// A struct `name` whose one real member is a tuple of references to `fields`.
struct Wrapper {
  Ident name;
  Ident member;
  ast::Fields fields;

  // The struct and its impl, in which `body` writes to `serializer`.
  Tokens definition(const Parameters& params, const Ident& serializer, const Tokens& body) const;
  // An instance whose tuple holds `references`.
  Tokens value(const Parameters& params, const Tokens& references) const;
};

// `reference`, or if the field has `serialize_with`, a value that serializes it with that function.
Tokens wrap_serialize_field_with(const Parameters& params, const ast::Field& field,
                                 const Tokens& reference);

// A value that serializes the bound `fields` of a variant with the function at `path`.
Tokens wrap_serialize_variant_with(const Parameters& params, const attr::ExprPath& path,
                                   ast::Fields fields);

}  // namespace vorlo::ser
