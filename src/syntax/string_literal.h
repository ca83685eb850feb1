// String literals as attribute values, and the Rust syntax written inside them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "syntax/cursor.h"
#include "syntax/generics.h"
#include "tokens/lexer.h"

namespace vorlo::syntax {

struct StringLiteral {
  std::string value;
  std::string suffix;
  Span span = Span::CallSite;
  LiteralCheck accepts_literal = nullptr;  // for the literals inside `value`
};

// The string literal that `expr` is, inside any number of invisible groups.
std::optional<StringLiteral> as_string_literal(const Expr& expr, LiteralCheck accepts_literal);

// The tokens inside `literal`, all at its span.
Cursor lex_contents(const StringLiteral& literal);

void expect_no_suffix(const StringLiteral& literal);

// What `parse` makes of all the tokens inside `literal`.
template <class Parse>
auto parse_contents(const StringLiteral& literal, const Parse& parse) {
  auto node = parse_whole(lex_contents(literal), parse);
  expect_no_suffix(literal);
  return node;
}

// The same for the syntax that goes on into generated code, which may not be absurdly long.
TokenRange type_in(const StringLiteral& literal);
Path path_in(const StringLiteral& literal);
TokenRange expr_path_in(const StringLiteral& literal);
std::vector<WherePredicate> predicates_in(const StringLiteral& literal);

}  // namespace vorlo::syntax
