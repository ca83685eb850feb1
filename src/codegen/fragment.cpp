/*
 * Prints one snippet in three positions, which differ in whether statements get braces and whether
 * a comma follows.
 */
#include "codegen/fragment.h"

namespace vorlo::fragment {
namespace {

void print_as_expression(const Snippet& snippet, Tokens& out) {
  if (snippet.kind == Snippet::Kind::Expression) return print_tokens(snippet.tokens, out);
  // The braces make one expression of the statements and keep their locals inside.
  const std::size_t block = out.open_group(Delimiter::Brace);
  out += snippet.tokens;
  out.close_group(block);
}

}  // namespace

void print_tokens(const Expr& expr, Tokens& out) { print_as_expression(expr.snippet, out); }

void print_tokens(const Match& arm, Tokens& out) {
  print_as_expression(arm.snippet, out);
  // A match arm that ends in a block needs no comma.
  if (arm.snippet.kind == Snippet::Kind::Expression) out.push_operator(",");
}

void print_tokens(const Body& body, Tokens& out) { out += body.snippet.tokens; }

}  // namespace vorlo::fragment
