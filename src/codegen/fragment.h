// Generated code that has a value, and how it prints in each position.
#pragma once

#include <utility>

#include "tokens/tokens.h"

namespace vorlo::fragment {

struct Snippet {
  // Statements end in the value, and may bind locals on the way.
  enum class Kind { Expression, Statements };

  Kind kind;
  Tokens tokens;

  static Snippet expression(Tokens tokens) { return {Kind::Expression, std::move(tokens)}; }
  static Snippet statements(Tokens tokens) { return {Kind::Statements, std::move(tokens)}; }
};

// As an expression: `value` or `{ statements }`.
struct Expr {
  Snippet snippet;
};

// After the `=>` of a match arm: `value,` or `{ statements }`.
struct Match {
  Snippet snippet;
};

// Inside the braces of a function: as it is.
struct Body {
  Snippet snippet;
};

void print_tokens(const Expr& expr, Tokens& out);
void print_tokens(const Match& arm, Tokens& out);
void print_tokens(const Body& body, Tokens& out);

}  // namespace vorlo::fragment
