#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace vorlo {

// Consecutive tokens, with their spellings end to end in one text.
struct Chunk {
  std::vector<Token> tokens;
  std::string text;
};

// A token stream, stored flat: a group is followed by its contents, so no operation needs to
// recurse.
//
// Generated code passes through a dozen templates on its way out. So that it is not copied by each,
// a stream that grows long seals what it has into chunks, which are shared until one changes.
class Tokens {
 public:
  Tokens();
  explicit Tokens(Chunk chunk);
  // Streams are made and dropped everywhere; out of line, these compile once.
  Tokens(const Tokens& other);
  Tokens(Tokens&& other) noexcept;
  Tokens& operator=(const Tokens& other);
  Tokens& operator=(Tokens&& other) noexcept;
  ~Tokens();

  bool empty() const { return size() == 0; }
  std::size_t size() const { return tail_start_ + tail_.tokens.size(); }
  const Token& operator[](std::size_t index) const;
  Token& edit(std::size_t index);

  // Empty for a group.
  std::string_view spelling(std::size_t index) const;

  // The index after the token at `index` and, if that is a group, its contents.
  std::size_t tree_end(std::size_t index) const;

  // All the tokens, in order. A group may start in one chunk and end in another.
  std::vector<const Chunk*> chunks() const;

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

  // Moves the tokens from `begin` on to `span`.
  void set_spans(std::size_t begin, Span span);

  // Keeps a final punctuation character from fusing with whatever is appended next.
  void end_operator();

 private:
  struct Sealed {
    std::size_t start;
    std::shared_ptr<Chunk> chunk;
  };
  struct Place {
    const Chunk& chunk;
    std::size_t offset;
  };

  Place locate(std::size_t index) const;
  // Which of `sealed_` holds `index`.
  std::size_t sealed_index(std::size_t index) const;
  void push_sealed(std::shared_ptr<Chunk> chunk);
  void seal_tail();

  std::vector<Sealed> sealed_;
  std::size_t tail_start_ = 0;
  Chunk tail_;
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
