/*
 * Turns Rust source text into `Tokens` that all carry one given span, or into nothing if the text
 * is malformed. `run` calls `step` until the text is used up, and each step picks a lexeme by the
 * characters in front. The order of these tests matters, because comments begin like operators and
 * lifetimes like character literals. `rest_` shrinks as `out_` grows, and `open_groups_` links
 * each closing delimiter to its opening one.
 */
#include "tokens/lexer.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "support/unicode.h"
#include "support/utf8.h"
#include "tokens/literal.h"
#include "tokens/scan.h"
#include "tokens/unescape.h"

namespace vorlo {
namespace {

constexpr std::string_view operator_characters = "=<>!~+-*/%^&|@.,;:#$?";
constexpr std::string_view decimal_digits = "0123456789";
// In the order of `Delimiter`.
constexpr std::string_view opening_delimiters = "({[";
constexpr std::string_view closing_delimiters = ")}]";

bool is_whitespace(char32_t character) {
  return (character >= '\t' && character <= '\r') || character == ' ' || character == 0x85 ||
         character == 0x200E || character == 0x200F || character == 0x2028 || character == 0x2029;
}

bool starts_word(std::string_view text) { return unicode::is_identifier_start(utf8::first(text)); }

bool starts_comment(std::string_view text) {
  return text.starts_with("//") || text.starts_with("/*");
}

// An identifier without `r#`, or nothing.
std::string_view take_word(std::string_view& rest) {
  if (!starts_word(rest)) return {};
  std::string_view after = rest;
  while (unicode::is_identifier_continue(utf8::first(after))) utf8::take(after);
  return scan::take(rest, rest.size() - after.size());
}

// Digits and underscores. False unless there is a digit, and all are of `base`.
bool skip_digits(std::string_view& rest, unsigned base) {
  bool found = false;
  for (; !rest.empty(); rest.remove_prefix(1)) {
    if (rest.front() == '_') continue;
    // Bases below 10 are scanned as decimal first, so `0b12` fails at the `2` instead of ending
    // before it.
    if (!scan::is_digit(rest.front(), base == 16 ? 16 : 10)) break;
    if (!scan::is_digit(rest.front(), base)) return false;
    found = true;
  }
  return found;
}

unsigned take_base(std::string_view& rest) {
  if (scan::eat(rest, "0b")) return 2;
  if (scan::eat(rest, "0o")) return 8;
  return scan::eat(rest, "0x") ? 16 : 10;
}

// A number up to its suffix. False if it is malformed.
bool skip_number(std::string_view& rest) {
  const unsigned base = take_base(rest);
  if (!skip_digits(rest, base)) return false;
  // `1..2` and `1.max(2)` have no fraction.
  if (rest.starts_with('.') && !rest.starts_with("..") && !starts_word(rest.substr(1))) {
    rest.remove_prefix(1);
    if (base != 10) return false;
    // No digit has to follow the point: `1.` is complete.
    if (!skip_digits(rest, 10)) return true;
  }
  if (!scan::eat(rest, "e") && !scan::eat(rest, "E")) return true;
  if (scan::starts_with_any_of(rest, "+-")) rest.remove_prefix(1);
  // After its optional sign an exponent needs a digit, and only decimal numbers have one: `1e+5`
  // passes, `1e` and `0b1e3` do not.
  return base == 10 && skip_digits(rest, 10);
}

// After `/*`: the text up to the matching `*/`, which is consumed too.
std::optional<std::string_view> take_block_comment(std::string_view& rest) {
  const std::string_view start = rest;
  for (std::size_t depth = 1; depth > 0;) {
    if (rest.empty()) return std::nullopt;
    if (scan::eat(rest, "/*")) {
      ++depth;
    } else if (scan::eat(rest, "*/")) {
      --depth;
    } else {
      rest.remove_prefix(1);
    }
  }
  return start.substr(0, start.size() - rest.size() - 2);
}

// Each step consumes one lexeme and tells whether it was well formed.
class Lexer {
 public:
  Lexer(std::string_view source, Span span) : rest_(source), span_(span) {}

  std::optional<Tokens> run() && {
    while (!rest_.empty()) {
      if (!step()) return std::nullopt;
    }
    // Some group was never closed.
    if (!open_groups_.empty()) return std::nullopt;
    return std::move(out_);
  }

 private:
  bool step() {
    if (is_whitespace(utf8::first(rest_))) return utf8::take(rest_) != 0;
    if (starts_comment(rest_)) return comment();
    if (scan::starts_with_any_of(rest_, opening_delimiters)) return open_group();
    if (scan::starts_with_any_of(rest_, closing_delimiters)) return close_group();
    if (scan::starts_with_any_of(rest_, operator_characters)) return punctuation();
    if (scan::starts_with_any_of(rest_, decimal_digits)) return number();
    // Has to come before lifetimes, since `'a'` and `'a` start alike, and before identifiers,
    // since `b"x"` starts with a letter.
    if (const auto quoted = read_quoted_literal(rest_)) return literal(quoted->size);
    if (rest_.starts_with('\'')) return lifetime();
    return identifier();
  }

  bool comment() {
    // The second character, `/` or `*`. Repeated once more, it marks a doc comment.
    const char marker = scan::take(rest_, 2).back();
    const std::optional<std::string_view> text =
        marker == '/' ? scan::take(rest_, rest_.find('\n')) : take_block_comment(rest_);
    if (!text) return false;
    const bool is_inner = text->starts_with('!');
    const bool is_outer = text->starts_with(marker) && !text->substr(1).starts_with(marker);
    if ((is_inner || is_outer) && *text != "*") doc_attribute(text->substr(1), is_inner);
    return true;
  }

  // Writes a doc comment as the attribute it stands for: `/// x` becomes `#[doc = " x"]`, and `//!
  // x` gets a `!` after the `#`.
  void doc_attribute(std::string_view text, bool is_inner) {
    out_.push_operator("#", span_);
    if (is_inner) out_.push_operator("!", span_);
    const std::size_t group = out_.open_group(Delimiter::Bracket, span_);
    out_.push({.kind = TokenKind::Ident, .span = span_}, "doc");
    out_.push_operator("=", span_);
    out_ += string_literal(text, span_);
    out_.close_group(group);
  }

  bool open_group() {
    const auto delimiter = static_cast<Delimiter>(opening_delimiters.find(scan::take(rest_, 1)));
    open_groups_.push_back(out_.open_group(delimiter, span_));
    return true;
  }

  bool close_group() {
    const auto delimiter = static_cast<Delimiter>(closing_delimiters.find(scan::take(rest_, 1)));
    // Refuses a closing delimiter with nothing open, and a mismatch such as `(]`.
    if (open_groups_.empty() || out_[open_groups_.back()].delimiter != delimiter) return false;
    out_.close_group(open_groups_.back());
    open_groups_.pop_back();
    return true;
  }

  bool punctuation() {
    const std::string_view character = scan::take(rest_, 1);
    // In `+// note` the `+` stands alone: the slash after it is an operator character, but begins
    // a comment.
    const bool is_joint =
        scan::starts_with_any_of(rest_, operator_characters) && !starts_comment(rest_);
    const Spacing spacing = is_joint ? Spacing::Joint : Spacing::Alone;
    out_.push({.kind = TokenKind::Punct, .spacing = spacing, .span = span_}, character);
    return true;
  }

  bool number() {
    std::string_view after = rest_;
    // Measures on a copy, because `literal` takes the text itself, suffix included.
    return skip_number(after) && literal(rest_.size() - after.size());
  }

  // A literal that is `size` bytes long without its suffix.
  bool literal(std::size_t size) {
    std::string_view after = rest_.substr(size);
    const std::string_view suffix = take_word(after);
    const std::string_view spelling = scan::take(rest_, size + suffix.size());
    out_.push({.kind = TokenKind::Literal, .span = span_}, spelling);
    // The token is already in `out_` when this fails, which does no harm as `run` then returns
    // nothing.
    return suffix != "_" && spelling.find('\r') == std::string_view::npos;
  }

  bool lifetime() {
    // Joint spacing is what `is_lifetime_at` looks for.
    out_.push({.kind = TokenKind::Punct, .spacing = Spacing::Joint, .span = span_},
              scan::take(rest_, 1));
    return identifier();
  }

  bool identifier() {
    std::string_view after = rest_;
    const bool is_raw = scan::eat(after, "r#");
    const std::string_view word = take_word(after);
    out_.push({.kind = TokenKind::Ident, .span = span_},
              scan::take(rest_, rest_.size() - after.size()));
    // No word starts here, or none follows the `r#` or `'`.
    if (word.empty()) return false;
    if (is_raw) {
      // Rust does not allow these words in raw form.
      return word != "_" && word != "crate" && word != "self" && word != "Self" && word != "super";
    }
    // Either a reserved prefix, or the prefix of a malformed literal.
    return !scan::starts_with_any_of(rest_, "\"'#");
  }

  std::string_view rest_;
  Span span_;
  Tokens out_;
  // Positions in `out_`, the innermost group last.
  std::vector<std::size_t> open_groups_;
};

}  // namespace

std::optional<Tokens> lex(std::string_view source, Span span) {
  // Checked once for the whole text, before the lexer decodes it character by character.
  if (!utf8::is_valid(source)) return std::nullopt;
  return Lexer(source, span).run();
}

}  // namespace vorlo
