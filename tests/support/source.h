// Test input: Rust text turned into tokens as the compiler would hand them over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/tokens.h"

namespace vorlo::test {

// Bytes of the text.
struct Extent {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Source {
  std::string text;
  Tokens tokens;                // each with an origin and a span of its own
  std::vector<Extent> extents;  // by span

  Extent extent(Span span) const { return extents.at(static_cast<std::size_t>(span)); }
};

// `«...»` is an invisible group, as a `macro_rules!` variable gives.
std::optional<Source> try_source(std::string_view text);

// The same for text that is known to lex.
inline Source source(std::string_view text) { return try_source(text).value(); }

// The `LiteralCheck` of a compiler that takes whatever the lexer does.
inline bool any_literal(const char*, std::size_t) { return true; }

}  // namespace vorlo::test
