#include "support/utf8.h"

#include <cstddef>

namespace vorlo::utf8 {
namespace {

constexpr std::size_t trailing_bytes_after(unsigned char lead) {
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 1;
  return lead < 0xF0 ? 2 : 3;
}

constexpr std::size_t trailing_bytes_of(char32_t character) {
  if (character < 0x80) return 0;
  if (character < 0x800) return 1;
  return character < 0x10000 ? 2 : 3;
}

}  // namespace

bool is_valid(std::string_view text) {
  // Valid text is the only text that survives being read and written again.
  std::string written;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = take(rest);
    if (!is_scalar(character)) return false;
    append(written, character);
  }
  return written == text;
}

char32_t take(std::string_view& text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text.front());
  const std::string_view trailing = text.substr(1, trailing_bytes_after(lead));
  text.remove_prefix(1 + trailing.size());

  char32_t character = trailing.empty() ? lead : lead & (0x3FU >> trailing.size());
  for (const char byte : trailing) {
    character = (character << 6) | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  return character;
}

void append(std::string& text, char32_t character) {
  constexpr char32_t lead_marks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::size_t trailing = trailing_bytes_of(character);
  text += static_cast<char>(lead_marks[trailing] | (character >> (6 * trailing)));
  while (trailing-- > 0) text += static_cast<char>(0x80U | ((character >> (6 * trailing)) & 0x3FU));
}

}  // namespace vorlo::utf8
