// Identifiers and lifetimes, on their own rather than in a stream.
#pragma once

#include <string>

#include "tokens/tokens.h"

namespace vorlo {

struct Ident {
  std::string text;  // with its `r#`, if raw
  Span span = Span::CallSite;
  Origin origin = Origin::Generated;
};

struct Lifetime {
  Ident ident;
  Span apostrophe = Span::CallSite;

  std::string text() const { return '\'' + ident.text; }
  bool operator<(const Lifetime& other) const { return ident.text < other.ident.text; }
};

// The identifier at `index` of `tokens`.
Ident ident_at(const Tokens& tokens, std::size_t index);

// Whether `index` of `tokens` is the apostrophe of a lifetime whose name stands before `end`.
bool is_lifetime_at(const Tokens& tokens, std::size_t index, std::size_t end);
Lifetime lifetime_at(const Tokens& tokens, std::size_t index);

void print_tokens(const Ident& ident, Tokens& out);
void print_tokens(const Lifetime& lifetime, Tokens& out);

}  // namespace vorlo
