// Reading and writing UTF-8, the encoding of every text in this library.
#pragma once

#include <string>
#include <string_view>

namespace vorlo::utf8 {

// Whether a Rust `char` can hold `code`.
constexpr bool is_scalar(char32_t code) {
  return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

bool is_valid(std::string_view text);

// Removes the first character of `text`, which is valid, and returns it. An empty text gives 0.
char32_t take(std::string_view& text);

// The character that `take` would return.
inline char32_t first(std::string_view text) { return take(text); }

void append(std::string& text, char32_t character);

}  // namespace vorlo::utf8
