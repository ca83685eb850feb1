/*
 * Walks the output once with a stack of the ends of the open groups and describes the first token
 * that breaks a rule. A token with an origin must match the input tree it points to, and a
 * generated one must lex back to itself alone. Balance is checked first, so a tree that is
 * compared ends within its enclosing group.
 */
#include "hand_over.h"

#include <vector>

#include "support/format.h"
#include "tokens/ident.h"
#include "tokens/lexer.h"

namespace vorlo::test {
namespace {

bool is_valid_spelling(TokenKind kind, std::string_view spelling) {
  if (kind == TokenKind::Group) return true;
  if (kind == TokenKind::Punct && spelling == "'") return true;
  const std::optional<Tokens> lexed = lex(spelling, Span::CallSite);
  // Count, kind and spelling must all agree: `a b` is two tokens, and a number passed off as an
  // identifier has the wrong kind.
  return lexed && lexed->size() == 1 && (*lexed)[0].kind == kind && lexed->spelling(0) == spelling;
}

// The bridge hands back the original in place of a token that has an origin.
bool matches_original(const Tokens& output, std::size_t index, const Tokens& input) {
  // Origins count from 1, so origin 3 means input token 2. A 0 would wrap round and fail the size
  // check.
  const std::size_t original = static_cast<std::size_t>(output[index].origin) - 1;
  if (original >= input.size() || output[index].delimiter != input[original].delimiter) {
    return false;
  }
  const std::size_t size = output.tree_end(index) - index;
  if (size != input.tree_end(original) - original) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (output.spelling(index + i) != input.spelling(original + i)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> hand_over_fault(const Tokens& output, const Source& input) {
  // The bottom entry is the end of the output, which `i` never reaches, so the stack is never
  // empty.
  std::vector<std::size_t> group_ends{output.size()};
  for (std::size_t i = 0; i < output.size(); ++i) {
    const Token& token = output[i];
    const auto fault = [&](std::string_view what) {
      return format("token {} `{}` {}", decimal(i), output.spelling(i), what);
    };
    while (group_ends.back() == i) group_ends.pop_back();
    if (output.tree_end(i) > group_ends.back()) return fault("is unbalanced");
    if (token.kind == TokenKind::Group) group_ends.push_back(output.tree_end(i));

    if (static_cast<std::size_t>(token.span) >= input.extents.size()) return fault("has no span");
    if (token.origin != Origin::Generated) {
      if (!matches_original(output, i, input.tokens)) return fault("differs from its original");
    } else if (!is_valid_spelling(token.kind, output.spelling(i))) {
      return fault("is not valid");
    }
    if (output.spelling(i) == "'" && !is_lifetime_at(output, i, group_ends.back())) {
      return fault("starts no lifetime");
    }
  }
  return std::nullopt;
}

}  // namespace vorlo::test
