#include "syntax/string_literal.h"

#include <cstddef>
#include <utility>

#include "syntax/error.h"
#include "tokens/lexer.h"
#include "tokens/unescape.h"

namespace vorlo::syntax {
namespace {

// The compiler first sees a string's tokens in our output, where a long enough chain, such as
// `1 + 1 + ...` in a block that we only pass through, overflows its stack. So no type, path or
// predicate in a string may be longer than this.
constexpr std::size_t max_tokens_between_commas = 4096;

bool is_of_sane_size(const Tokens& tokens) {
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < tokens.size(); i = tokens.tree_end(i)) {
    if (tokens.spelling(i) == ",") run_start = i;
    if (tokens.tree_end(i) - run_start > max_tokens_between_commas) return false;
  }
  return true;
}

[[noreturn]] void fail_at(const StringLiteral& literal, const char* message) {
  throw Error({literal.span, literal.span}, message);
}

}  // namespace

std::optional<StringLiteral> as_string_literal(const Expr& expr) {
  const Cursor token = Cursor(expr.tokens, Span::CallSite).peeled();
  if (!token.at(TokenKind::Literal) || token.position() + 1 != expr.tokens.end())
    return std::nullopt;
  const std::string_view spelling = expr.tokens.source().spelling(token.position());
  std::optional<QuotedLiteral> quoted = read_quoted_literal(spelling);
  if (!quoted || !quoted->is_str) return std::nullopt;
  return StringLiteral{.value = std::move(quoted->value),
                       .suffix = std::string(spelling.substr(quoted->size)),
                       .span = token.span()};
}

Cursor lex_contents(const StringLiteral& literal) {
  std::optional<Tokens> tokens = lex(literal.value, literal.span);
  if (!tokens) fail_at(literal, "expected a string of valid Rust tokens");
  if (!is_of_sane_size(*tokens)) fail_at(literal, "expected a string of fewer tokens");
  return {TokenRange(std::move(*tokens)), literal.span};
}

void expect_no_suffix(const StringLiteral& literal) {
  if (!literal.suffix.empty()) fail_at(literal, "expected a string literal without a suffix");
}

}  // namespace vorlo::syntax
