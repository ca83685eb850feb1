#pragma once

#include "internals/ast.h"
#include "tokens/quote.h"

namespace vorlo {

// `path { a: value, b: value }`, `path(value, value)` or `path`, with `value_of` each field. As a
// pattern it reads the same.
template <class ValueOf>
Tokens construct(const Tokens& path, ast::Shape shape, ast::Fields fields,
                 const ValueOf& value_of) {
  if (shape == ast::Shape::Unit) return path;
  if (shape != ast::Shape::Struct) {
    const Tokens values = join(fields, ",", value_of);
    return QUOTE("@path(@values)", path, values);
  }
  const Tokens members = join(fields, ",", [&](const ast::Field& field) {
    const auto value = value_of(field);
    return QUOTE("@member: @value", field.member, value);
  });
  return QUOTE("@path { @members }", path, members);
}

}  // namespace vorlo
