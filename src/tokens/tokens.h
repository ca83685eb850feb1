#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace vorlo {

// A token stream, stored flat: a group is followed by its contents, and the spellings lie end to
// end in one text. Splicing is a copy, and no operation needs to recurse.
class Tokens {
 public:
  Tokens();
  Tokens(std::span<const Token> tokens, std::string_view text);
  // Streams are made and dropped everywhere; out of line, these compile once.
  Tokens(const Tokens& other);
  Tokens(Tokens&& other) noexcept;
  Tokens& operator=(const Tokens& other);
  Tokens& operator=(Tokens&& other) noexcept;
  ~Tokens();

  bool empty() const { return tokens_.empty(); }
  std::size_t size() const { return tokens_.size(); }
  const Token& operator[](std::size_t index) const { return tokens_[index]; }
  Token& operator[](std::size_t index) { return tokens_[index]; }
  std::span<const Token> all() const { return tokens_; }
  std::string_view text() const { return text_; }

  // Empty for a group.
  std::string_view spelling(std::size_t index) const;

  // The index after the token at `index` and, if that is a group, its contents.
  std::size_t tree_end(std::size_t index) const;

  void reserve(std::size_t tokens, std::size_t text_size);

  // Appends an identifier, a punctuation character or a literal.
  void push(Token token, std::string_view spelling);

  // Appends an operator of one or more characters.
  void push_operator(std::string_view spelling, Span span = Span::CallSite);

  // Starts a group, which holds all that is appended until the result is passed to `close_group`.
  std::size_t open_group(Delimiter delimiter, Span span = Span::CallSite);
  void close_group(std::size_t group);

  // Appends the tokens of `other` from `begin` up to `end`, which must be whole trees.
  void append(const Tokens& other, std::size_t begin, std::size_t end);
  Tokens& operator+=(const Tokens& other);

  // Keeps a final punctuation character from fusing with whatever is appended next.
  void end_operator();

 private:
  std::size_t text_start(std::size_t index) const;

  std::vector<Token> tokens_;
  std::string text_;
};

// Everything that can stand in generated code has an overload of `print_tokens`.
inline void print_tokens(const Tokens& tokens, Tokens& out) { out += tokens; }

template <class Node>
Tokens to_tokens(const Node& node) {
  Tokens out;
  print_tokens(node, out);
  return out;
}

}  // namespace vorlo
