/*
 * Reads string literals that contain Rust syntax. `as_string_literal` recognises one in an
 * expression, `lex_contents` turns its value into tokens, and `parse_contents` gives these to a
 * parser that has to use them all. The functions ending in `_in` do this for one kind of syntax
 * each, and throw an `Error` if the result is too large.
 */
#include "syntax/string_literal.h"

#include <cstddef>
#include <utility>

#include "syntax/error.h"
#include "syntax/parse.h"
#include "tokens/unescape.h"

namespace vorlo::syntax {
namespace {

// The compiler first sees a string's tokens in our output, where a long enough chain, such as
// `1 + 1 + ...` in a block that we only pass through, overflows its stack.
constexpr std::size_t max_node_tokens = 1536;
constexpr std::size_t max_node_groups = 400;

// Tokens lie flat in their source, so those inside groups count too. Exactly 1536 tokens or 400
// groups still pass.
TokenRange limited(const TokenRange& node) {
  std::size_t groups = 0;
  for (std::size_t i = node.begin(); i < node.end(); ++i) {
    if (node.source()[i].kind == TokenKind::Group) ++groups;
  }
  if (node.end() - node.begin() > max_node_tokens || groups > max_node_groups) {
    throw Error(node.spans(), "expected fewer tokens");
  }
  return node;
}

bool has_refused_literal(const Tokens& tokens, LiteralCheck accepts_literal) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Literal) continue;
    const std::string_view spelling = tokens.spelling(i);
    if (!accepts_literal(spelling.data(), spelling.size())) return true;
  }
  return false;
}

[[noreturn]] void fail_at(const StringLiteral& literal, const char* message) {
  throw Error({literal.span, literal.span}, message);
}

}  // namespace

std::optional<StringLiteral> as_string_literal(const Expr& expr, LiteralCheck accepts_literal) {
  const Cursor token = Cursor(expr.tokens, Span::CallSite).peeled();
  // Groups have no closing token in the stream, so a literal within any depth of them still ends
  // the range, while the one in `"a" + b` does not.
  if (!token.at(TokenKind::Literal) || token.position() + 1 != expr.tokens.end()) {
    return std::nullopt;
  }
  const std::string_view spelling = expr.tokens.source().spelling(token.position());
  std::optional<QuotedLiteral> quoted = read_quoted_literal(spelling);
  if (!quoted || !quoted->is_str) return std::nullopt;
  // The suffix is kept rather than refused, which is left to `expect_no_suffix`.
  return StringLiteral{.value = std::move(quoted->value),
                       .suffix = std::string(spelling.substr(quoted->size)),
                       .span = token.span(),
                       .accepts_literal = accepts_literal};
}

Cursor lex_contents(const StringLiteral& literal) {
  std::optional<Tokens> tokens = lex(literal.value, literal.span);
  // `accepts_literal` must be set if the contents hold a literal, as it is called for each one
  // until one is refused.
  if (!tokens || has_refused_literal(*tokens, literal.accepts_literal)) {
    fail_at(literal, "expected a string of valid Rust tokens");
  }
  return {TokenRange(std::move(*tokens)), literal.span};
}

void expect_no_suffix(const StringLiteral& literal) {
  if (!literal.suffix.empty()) fail_at(literal, "expected a string literal without a suffix");
}

TokenRange type_in(const StringLiteral& literal) {
  return limited(parse_contents(literal, parse_type).tokens);
}

Path path_in(const StringLiteral& literal) {
  Path path = parse_contents(literal, parse_path);
  limited(path.tokens);
  return path;
}

TokenRange expr_path_in(const StringLiteral& literal) {
  const auto parse = [](Cursor& input) {
    return parse_qualified_path(input, PathStyle::Expression);
  };
  // The qualified self can be dropped, since the tokens of the path include it.
  return limited(parse_contents(literal, parse).path.tokens);
}

std::vector<WherePredicate> predicates_in(const StringLiteral& literal) {
  std::vector<WherePredicate> predicates = parse_contents(literal, parse_where_predicates);
  // The limit holds for each predicate by itself, not for their sum.
  for (const WherePredicate& predicate : predicates) limited(predicate.tokens);
  return predicates;
}

}  // namespace vorlo::syntax
