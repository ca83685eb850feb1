/*
 * Lexes the text with its invisible groups spelled as calls, then rebuilds the tokens one by one.
 * For each, the builder searches the original text from where the last match ended, which gives
 * the token an extent, and numbers it with a span and an origin. This relies on tokens being
 * visited in text order, closers included.
 */
#include "source.h"

#include <utility>

#include "render.h"
#include "tokens/lexer.h"

namespace vorlo::test {
namespace {

// The lexer knows no invisible groups, so they pass through it as `__invisible(...)`.
std::string spell_out_invisible_groups(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const bool opens = text.starts_with("«");
    const bool closes = text.starts_with("»");
    // The leading space keeps the marker from merging with a word before it: `a«b»` becomes `a
    // __invisible(b)`. Both quotes are two bytes long in UTF-8.
    result += opens ? " __invisible(" : closes ? ")" : text.substr(0, 1);
    text.remove_prefix(opens || closes ? 2 : 1);
  }
  return result;
}

class Builder {
 public:
  // An empty extent fills index 0, so the first token located gets span 1.
  Builder(std::string_view text, Tokens lexed)
      : source_{std::string(text), {}, {Extent{}}}, lexed_(std::move(lexed)) {}

  Source build() && {
    for (std::size_t i = 0; i < lexed_.size(); ++i) {
      // A group has an empty spelling, so this matches the marker followed by its parentheses;
      // `++i` then steps over the marker.
      if (is_pair(i, "__invisible", "")) {
        open(Delimiter::Invisible, ++i);
      } else if (lexed_[i].kind == TokenKind::Group) {
        open(lexed_[i].delimiter, i);
      } else if (is_pair(i, "$", "crate")) {
        push(lexed_[++i], "$crate");
      } else {
        push(lexed_[i], lexed_.spelling(i));
      }
      while (!open_.empty() && open_.back().lexed_end == i + 1) close();
    }
    return std::move(source_);
  }

 private:
  struct OpenGroup {
    // An index into the rebuilt tokens, whereas `lexed_end` counts in `lexed_`. The two drift
    // apart as markers and `$` are dropped.
    std::size_t index;
    std::size_t lexed_end;
  };

  bool is_pair(std::size_t i, std::string_view first, std::string_view second) const {
    // Stops at the end of the innermost group, so a `$` that ends a group is not paired with a
    // `crate` after it.
    const std::size_t end = open_.empty() ? lexed_.size() : open_.back().lexed_end;
    return i + 1 < end && lexed_.spelling(i) == first && lexed_.spelling(i + 1) == second;
  }

  // A new span for the next `spelling` in the text.
  Span locate(std::string_view spelling) {
    const std::size_t begin = source_.text.find(spelling, position_);
    position_ = begin == std::string::npos ? begin : begin + spelling.size();
    source_.extents.push_back({begin, position_});
    return static_cast<Span>(source_.extents.size() - 1);
  }

  Origin next_origin() const { return static_cast<Origin>(source_.tokens.size() + 1); }

  void push(Token token, std::string_view spelling) {
    token.span = locate(spelling);
    token.origin = next_origin();
    source_.tokens.push(token, spelling);
  }

  void open(Delimiter delimiter, std::size_t lexed_index) {
    // Taken before the group is added, since the origin comes from the current token count.
    const Origin origin = next_origin();
    const std::size_t group = source_.tokens.open_group(delimiter, locate(opener(delimiter)));
    source_.tokens.edit(group).origin = origin;
    open_.push_back({group, lexed_.tree_end(lexed_index)});
  }

  void close() {
    Token& group = source_.tokens.edit(open_.back().index);
    group.close_span = locate(closer(group.delimiter));
    // The group's extent held only the opener until now: for `(a)` it grows from 0..1 to 0..3,
    // while the closer has its own 2..3.
    source_.extents[static_cast<std::size_t>(group.span)].end = position_;
    source_.tokens.close_group(open_.back().index);
    open_.pop_back();
  }

  Source source_;
  Tokens lexed_;
  std::size_t position_ = 0;
  std::vector<OpenGroup> open_;
};

}  // namespace

std::optional<Source> try_source(std::string_view text) {
  // Only the lexer sees the replaced text. The builder gets the original, so extents are offsets
  // into what the test wrote.
  std::optional<Tokens> lexed = lex(spell_out_invisible_groups(text), Span::CallSite);
  if (!lexed) return std::nullopt;
  return Builder(text, std::move(*lexed)).build();
}

}  // namespace vorlo::test
