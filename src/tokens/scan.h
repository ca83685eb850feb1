// Small steps through a text. Each consumes from the front of `rest`.
#pragma once

#include <cstddef>
#include <string_view>

namespace vorlo::scan {

// Up to `size` bytes.
inline std::string_view take(std::string_view& rest, std::size_t size) {
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(taken.size());
  return taken;
}

inline std::string_view take_any_of(std::string_view& rest, std::string_view bytes) {
  return take(rest, rest.find_first_not_of(bytes));
}

inline bool eat(std::string_view& rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

constexpr bool is_any_of(char byte, std::string_view bytes) {
  return bytes.find(byte) != std::string_view::npos;
}

constexpr bool starts_with_any_of(std::string_view text, std::string_view bytes) {
  return !text.empty() && is_any_of(text.front(), bytes);
}

// 16 for a byte that is no hexadecimal digit.
constexpr unsigned digit_value(char byte) {
  if (byte >= '0' && byte <= '9') return static_cast<unsigned>(byte - '0');
  if (byte >= 'a' && byte <= 'f') return static_cast<unsigned>(byte - 'a' + 10);
  if (byte >= 'A' && byte <= 'F') return static_cast<unsigned>(byte - 'A' + 10);
  return 16;
}

constexpr bool is_digit(char byte, unsigned base) { return digit_value(byte) < base; }

}  // namespace vorlo::scan
