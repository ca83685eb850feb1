// The value of a field that the input does not supply.
#pragma once

#include "codegen/fragment.h"
#include "internals/ast.h"

namespace vorlo::de {

// The call of a `default = "..."` function, placed so that a wrong signature is blamed on the
// string.
Tokens call_default(const attr::ExprPath& path);

// The path of `Default::default`, at `span`.
Tokens default_fn(Span span);

// The path of the runtime's verdict on an absent value, at `span`: `None` for an `Option`, an error
// for most types.
Tokens missing_field_fn(Span span);

// `let __default = ...;` if the container has a default, which missing fields are then taken from.
Tokens let_container_default(const attr::Container& attrs);

// A default if there is one, else an error. The error needs the map's type `__A` in scope.
fragment::Snippet expr_is_missing(const ast::Field& field, const attr::Container& attrs);

}  // namespace vorlo::de
