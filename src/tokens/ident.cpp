/*
 * Converts identifiers and lifetimes between positions in a token stream and values that stand
 * alone.
 */
#include "tokens/ident.h"

namespace vorlo {

Ident ident_at(const Tokens& tokens, std::size_t index) {
  return {std::string(tokens.spelling(index)), tokens[index].span, tokens[index].origin};
}

// A lifetime is two tokens, a joint `'` and an identifier, and the bound on `index + 1` keeps the
// second within range.
bool is_lifetime_at(const Tokens& tokens, std::size_t index, std::size_t end) {
  return index + 1 < end && tokens[index].spacing == Spacing::Joint &&
         tokens.spelling(index) == "'" && tokens[index + 1].kind == TokenKind::Ident;
}

// Checks nothing itself, so `is_lifetime_at` has to hold.
Lifetime lifetime_at(const Tokens& tokens, std::size_t index) {
  return {ident_at(tokens, index + 1), tokens[index].span};
}

void print_tokens(const Ident& ident, Tokens& out) {
  out.push({.kind = TokenKind::Ident, .span = ident.span, .origin = ident.origin}, ident.text);
}

void print_tokens(const Lifetime& lifetime, Tokens& out) {
  out.push({.kind = TokenKind::Punct, .spacing = Spacing::Joint, .span = lifetime.apostrophe}, "'");
  print_tokens(lifetime.ident, out);
}

}  // namespace vorlo
