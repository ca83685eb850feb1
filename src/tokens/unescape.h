// Reading quoted literals: strings and characters, plain, raw, byte and C.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorlo {

struct QuotedLiteral {
  std::string value;     // with its escapes resolved
  std::size_t size = 0;  // of the spelling, from its prefix to its closing quote or `#`
  bool is_str = false;   // its type is `&str`
};

// Reads the quoted literal at the start of `source`. Nothing if there is none, or if the compiler
// would reject it.
std::optional<QuotedLiteral> read_quoted_literal(std::string_view source);

}  // namespace vorlo
