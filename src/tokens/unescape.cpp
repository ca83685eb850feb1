#include "tokens/unescape.h"

#include <utility>

#include "support/utf8.h"
#include "tokens/scan.h"

namespace vorlo {
namespace {

// What a literal holds, by its prefix: none, `b` or `c`.
enum class Encoding { Text, Bytes, CText };

constexpr std::size_t max_raw_hashes = 255;

std::optional<char32_t> hexadecimal_value(std::string_view digits, std::size_t max_digits) {
  char32_t value = 0;
  std::size_t count = 0;
  for (const char digit : digits) {
    if (digit == '_' && count > 0) continue;
    if (!scan::is_digit(digit, 16) || ++count > max_digits) return std::nullopt;
    value = value * 16 + scan::digit_value(digit);
  }
  if (count == 0) return std::nullopt;
  return value;
}

// After `\x`.
bool read_byte_escape(std::string_view& rest, Encoding encoding, std::string& value) {
  if (rest.size() < 2 || rest[1] == '_') return false;
  const std::optional<char32_t> byte = hexadecimal_value(scan::take(rest, 2), 2);
  if (!byte || (encoding == Encoding::Text && *byte > 0x7F)) return false;
  value += static_cast<char>(*byte);
  return true;
}

// After `\u`.
bool read_unicode_escape(std::string_view& rest, std::string& value) {
  if (!scan::eat(rest, "{")) return false;
  const std::optional<char32_t> code = hexadecimal_value(scan::take(rest, rest.find('}')), 6);
  if (!code || !utf8::is_scalar(*code) || !scan::eat(rest, "}")) return false;
  utf8::append(value, *code);
  return true;
}

// After a backslash.
bool read_escape(std::string_view& rest, Encoding encoding, std::string& value) {
  if (scan::eat(rest, "x")) return read_byte_escape(rest, encoding, value);
  if (scan::eat(rest, "u")) return encoding != Encoding::Bytes && read_unicode_escape(rest, value);
  if (scan::eat(rest, "\n")) {
    scan::take_any_of(rest, " \t\n\r");
    return true;
  }
  constexpr std::string_view letters = R"(nrt\'"0)";
  constexpr char meanings[] = {'\n', '\r', '\t', '\\', '\'', '"', '\0'};
  const std::size_t index = rest.empty() ? std::string_view::npos : letters.find(rest.front());
  if (index == std::string_view::npos) return false;
  rest.remove_prefix(1);
  value += meanings[index];
  return true;
}

bool may_stand_unescaped(char byte, Encoding encoding) {
  return byte != '\r' && (encoding != Encoding::Bytes || static_cast<unsigned char>(byte) < 0x80);
}

// Reads up to and including `closer`.
std::optional<std::string> read_body(std::string_view& rest, std::string_view closer,
                                     Encoding encoding, bool is_raw) {
  std::string value;
  while (!scan::eat(rest, closer)) {
    if (!is_raw && scan::eat(rest, "\\")) {
      if (!read_escape(rest, encoding, value)) return std::nullopt;
    } else {
      if (rest.empty() || !may_stand_unescaped(rest.front(), encoding)) return std::nullopt;
      value += scan::take(rest, 1);
    }
  }
  if (encoding == Encoding::CText && value.find('\0') != std::string::npos) return std::nullopt;
  return value;
}

std::optional<std::string> read_string(std::string_view& rest, Encoding encoding) {
  const bool is_raw = scan::eat(rest, "r");
  const std::string_view hashes = is_raw ? scan::take_any_of(rest, "#") : "";
  if (hashes.size() > max_raw_hashes || !scan::eat(rest, "\"")) return std::nullopt;
  return read_body(rest, std::string("\"").append(hashes), encoding, is_raw);
}

// After the opening quote.
std::optional<std::string> read_character(std::string_view& rest, Encoding encoding) {
  std::string value;
  if (encoding == Encoding::CText || rest.empty() || rest.starts_with("\\\n")) return std::nullopt;
  if (scan::eat(rest, "\\")) {
    if (!read_escape(rest, encoding, value)) return std::nullopt;
  } else {
    const char byte = rest.front();
    if (scan::is_any_of(byte, "'\n\t") || !may_stand_unescaped(byte, encoding)) return std::nullopt;
    utf8::append(value, utf8::take(rest));
  }
  if (!scan::eat(rest, "'")) return std::nullopt;
  return value;
}

Encoding read_encoding(std::string_view& rest) {
  if (scan::eat(rest, "b")) return Encoding::Bytes;
  return scan::eat(rest, "c") ? Encoding::CText : Encoding::Text;
}

}  // namespace

std::optional<QuotedLiteral> read_quoted_literal(std::string_view source) {
  std::string_view rest = source;
  const Encoding encoding = read_encoding(rest);
  const bool is_character = scan::eat(rest, "'");
  std::optional<std::string> value =
      is_character ? read_character(rest, encoding) : read_string(rest, encoding);
  if (!value) return std::nullopt;
  return QuotedLiteral{.value = std::move(*value),
                       .size = source.size() - rest.size(),
                       .is_str = encoding == Encoding::Text && !is_character};
}

}  // namespace vorlo
