#include "tokens/literal.h"

#include "support/format.h"
#include "support/unicode.h"
#include "support/utf8.h"

namespace vorlo {
namespace {

std::string hexadecimal(char32_t value, std::size_t min_digits) {
  std::string digits;
  for (; value != 0 || digits.size() < min_digits; value /= 16) {
    digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
  }
  return digits;
}

// Empty for a character that has no two-character escape.
std::string_view short_escape(char32_t character) {
  switch (character) {
    case '\0':
      return R"(\0)";
    case '\t':
      return R"(\t)";
    case '\n':
      return R"(\n)";
    case '\r':
      return R"(\r)";
    case '"':
      return R"(\")";
    case '\\':
      return R"(\\)";
    default:
      return {};
  }
}

Tokens literal_token(std::string_view spelling, Span span = Span::CallSite) {
  Tokens out;
  out.push({.kind = TokenKind::Literal, .span = span}, spelling);
  return out;
}

}  // namespace

std::string debug_form(std::string_view text) {
  std::string spelling = "\"";
  while (!text.empty()) {
    const char32_t character = utf8::take(text);
    if (const std::string_view escape = short_escape(character); !escape.empty()) {
      spelling += escape;
    } else if (unicode::needs_escape(character)) {
      spelling += format(R"(\u{{}})", hexadecimal(character, 1));
    } else {
      utf8::append(spelling, character);
    }
  }
  return spelling + '"';
}

Tokens string_literal(std::string_view text, Span span) {
  return literal_token(debug_form(text), span);
}

Tokens byte_string_literal(std::string_view bytes) {
  std::string spelling = "b\"";
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (const std::string_view escape = short_escape(code); !escape.empty()) {
      spelling += escape;
    } else if (code < ' ' || code > '~') {
      spelling += format(R"(\x{})", hexadecimal(code, 2));
    } else {
      spelling += byte;
    }
  }
  return literal_token(spelling + '"');
}

Tokens integer_literal(std::size_t value, std::string_view suffix) {
  return literal_token(decimal(value).append(suffix));
}

void print_tokens(std::string_view text, Tokens& out) {
  out.push({.kind = TokenKind::Literal}, debug_form(text));
}

}  // namespace vorlo
