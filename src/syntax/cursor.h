#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tokens/ident.h"
#include "tokens/range.h"

namespace vorlo::syntax {

// How deep the parser recurses before it gives up. Tree depth is bounded by this too, so nothing
// that walks a tree needs a limit of its own. One level of nesting takes a few of these,
// and all of them take less than 2 MB of stack.
inline constexpr std::size_t max_parser_depth = 1024;

// The parser's place among the token trees of one group. Copy it to look ahead. Whatever finds
// something other than it expects throws an `Error`.
class Cursor {
 public:
  // Running out of tokens is reported at `end_span`. `loose_groups`, if given, receives the
  // positions passed to `mark_loose_group`.
  Cursor(TokenRange tokens, Span end_span, std::vector<std::size_t>* loose_groups = nullptr);

  bool at_end() const { return position_ >= tokens_.end(); }
  // A keyword or an operator. Operators match by prefix, which is how `>>` and `>=` come apart.
  bool at(std::string_view text) const;
  bool at(TokenKind kind) const;
  bool at(Delimiter delimiter) const;
  // An identifier that is not a keyword in every edition: `dyn` and `async` are names in 2015.
  bool at_name() const;
  bool at_lifetime() const;
  // A copy that is `trees` further on.
  Cursor ahead(std::size_t trees) const;
  // The contents of the group at the cursor.
  Cursor inside() const;
  // A copy that stands inside any invisible groups that start here.
  Cursor peeled() const;

  bool eat(std::string_view text);
  Span expect(std::string_view text);
  void expect_end() const;
  TokenRange take_tree();
  TokenRange take_rest();
  Ident take_ident();
  Ident take_name();
  Lifetime take_lifetime();
  // Consumes a group and returns its contents.
  Cursor enter(Delimiter delimiter);
  // Steps into the invisible group at the cursor, as if its delimiters were not there.
  void dissolve() { ++position_; }

  // Notes that the invisible group at the cursor changes its meaning if its delimiters are ignored.
  void mark_loose_group() const;

  std::size_t position() const { return position_; }
  // What has been consumed since `position`.
  TokenRange since(std::size_t position) const { return tokens_.slice(position, position_); }
  Span span() const;
  [[noreturn]] void fail(std::string_view expected) const;

  // Counts one level of recursion for as long as it lives.
  class Nesting {
   public:
    explicit Nesting(Cursor& cursor) : cursor_(cursor) { cursor_.deepen(); }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --cursor_.depth_; }

   private:
    Cursor& cursor_;
  };

 private:
  const Tokens& source() const { return tokens_.source(); }
  void deepen();

  TokenRange tokens_;
  Span end_span_;
  std::vector<std::size_t>* loose_groups_;
  std::size_t position_;
  std::size_t depth_ = 0;
};

// What `parse` makes of `input`, which it must use up.
template <class Parse>
auto parse_whole(Cursor input, const Parse& parse) {
  auto node = parse(input);
  input.expect_end();
  return node;
}

// Calls `parse` for each entry of a comma-separated list that fills `list`.
template <class Parse>
void parse_list(Cursor list, const Parse& parse) {
  while (!list.at_end()) {
    parse(list);
    if (!list.at_end()) list.expect(",");
  }
}

}  // namespace vorlo::syntax
