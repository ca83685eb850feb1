#include "syntax/cursor.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "support/format.h"
#include "syntax/error.h"

namespace vorlo::syntax {
namespace {

// Sorted.
constexpr std::string_view keywords[] = {
    "$crate",   "Self",  "_",        "abstract", "as",   "become", "box",    "break",   "const",
    "continue", "crate", "do",       "else",     "enum", "extern", "false",  "final",   "fn",
    "for",      "if",    "impl",     "in",       "let",  "loop",   "macro",  "match",   "mod",
    "move",     "mut",   "override", "priv",     "pub",  "ref",    "return", "self",    "static",
    "struct",   "super", "trait",    "true",     "type", "typeof", "unsafe", "unsized", "use",
    "virtual",  "where", "while",    "yield"};

// In the order of `Delimiter`.
constexpr std::string_view delimiter_names[] = {"parentheses", "curly braces", "square brackets",
                                                "a macro variable"};

}  // namespace

Cursor::Cursor(TokenRange tokens, Span end_span, std::vector<std::size_t>* loose_groups)
    : tokens_(std::move(tokens)),
      end_span_(end_span),
      loose_groups_(loose_groups),
      position_(tokens_.begin()) {}

bool Cursor::at(std::string_view text) const {
  if (at(TokenKind::Ident)) return source().spelling(position_) == text;
  if (!at(TokenKind::Punct) || position_ + text.size() > tokens_.end()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (source().spelling(position_ + i) != text.substr(i, 1)) return false;
    if (source()[position_ + i].spacing == Spacing::Alone && i + 1 < text.size()) return false;
  }
  return true;
}

bool Cursor::at(TokenKind kind) const { return !at_end() && source()[position_].kind == kind; }

bool Cursor::at(Delimiter delimiter) const {
  return at(TokenKind::Group) && source()[position_].delimiter == delimiter;
}

bool Cursor::at_name() const {
  return at(TokenKind::Ident) && !std::binary_search(std::begin(keywords), std::end(keywords),
                                                     source().spelling(position_));
}

bool Cursor::at_lifetime() const {
  if (!at(Delimiter::Invisible)) return is_lifetime_at(source(), position_, tokens_.end());
  // A macro variable that is nothing but a lifetime, unlike the type `'a + Trait`.
  const Cursor contents = peeled();
  return contents.at_lifetime() && contents.position_ + 2 == source().tree_end(position_);
}

Cursor Cursor::ahead(std::size_t trees) const {
  Cursor result = *this;
  for (; trees > 0 && !result.at_end(); --trees) {
    result.position_ = source().tree_end(result.position_);
  }
  return result;
}

Cursor Cursor::inside() const {
  Cursor contents(tokens_.slice(position_ + 1, source().tree_end(position_)),
                  source()[position_].close_span, loose_groups_);
  contents.depth_ = depth_;
  contents.deepen();
  return contents;
}

Cursor Cursor::peeled() const {
  Cursor result = *this;
  while (result.at(Delimiter::Invisible)) result = result.inside();
  return result;
}

bool Cursor::eat(std::string_view text) {
  if (!at(text)) return false;
  position_ += at(TokenKind::Ident) ? 1 : text.size();
  return true;
}

Span Cursor::expect(std::string_view text) {
  const Span first = span();
  if (!eat(text)) fail(format("`{}`", text));
  return first;
}

void Cursor::expect_end() const {
  if (!at_end()) fail("no further tokens");
}

TokenRange Cursor::take_tree() {
  if (at_end()) fail("a token");
  return since(std::exchange(position_, source().tree_end(position_)));
}

TokenRange Cursor::take_rest() { return since(std::exchange(position_, tokens_.end())); }

Ident Cursor::take_ident() {
  if (!at(TokenKind::Ident)) fail("an identifier");
  return ident_at(source(), position_++);
}

Ident Cursor::take_name() {
  if (!at_name()) fail("an identifier");
  return take_ident();
}

Lifetime Cursor::take_lifetime() {
  if (!at_lifetime()) fail("a lifetime");
  position_ = at(Delimiter::Invisible) ? source().tree_end(position_) : position_ + 2;
  return lifetime_at(source(), position_ - 2);
}

Cursor Cursor::enter(Delimiter delimiter) {
  if (!at(delimiter)) fail(delimiter_names[static_cast<std::size_t>(delimiter)]);
  Cursor contents = inside();
  position_ = contents.tokens_.end();
  return contents;
}

void Cursor::mark_loose_group() const {
  if (loose_groups_ != nullptr) loose_groups_->push_back(position_);
}

Span Cursor::span() const { return at_end() ? end_span_ : source()[position_].span; }

void Cursor::fail(std::string_view expected) const {
  throw Error({span(), span()}, format("expected {}", expected));
}

void Cursor::deepen() {
  if (depth_ == max_parser_depth) fail("less deeply nested syntax");
  ++depth_;
}

}  // namespace vorlo::syntax
