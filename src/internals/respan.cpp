/*
 * Gives each token of a list the same span.
 */
#include "internals/respan.h"

namespace vorlo::respan {
namespace {

void respan_token(Token& token, Span span) {
  token.span = span;
  // Other tokens have one span; a group has a second, for its closing delimiter.
  if (token.kind != TokenKind::Group) return;
  token.close_span = span;
  token.origin = Origin::Generated;  // its contents change too
}

}  // namespace

Tokens respan(Tokens tokens, Span span) {
  for (std::size_t i = 0; i < tokens.size(); ++i) respan_token(tokens[i], span);
  return tokens;
}

}  // namespace vorlo::respan
