#pragma once

#include <cstddef>
#include <memory>

#include "tokens/tokens.h"

namespace vorlo {

// A run of whole token trees in a shared, read-only stream. It keeps the stream alive, so a syntax
// node made of ranges is a plain value that is cheap to copy.
class TokenRange {
 public:
  TokenRange();
  explicit TokenRange(Tokens tokens);
  explicit TokenRange(std::shared_ptr<const Tokens> source);
  // Every syntax node holds ranges; out of line, these compile once.
  TokenRange(const TokenRange& other) noexcept;
  TokenRange(TokenRange&& other) noexcept;
  TokenRange& operator=(const TokenRange& other) noexcept;
  TokenRange& operator=(TokenRange&& other) noexcept;
  ~TokenRange();

  // Positions are indices into `source()`. A default-constructed range has no source.
  const Tokens& source() const { return *source_; }
  std::size_t begin() const { return begin_; }
  std::size_t end() const { return end_; }
  bool empty() const { return begin_ == end_; }

  // Another range of the same source.
  TokenRange slice(std::size_t begin, std::size_t end) const;

  // The spans of the first and the last tree; the call site for an empty range.
  SpanRange spans() const;

  // Where a generated token goes that is placed at this range.
  Span span() const;

 private:
  std::shared_ptr<const Tokens> source_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

void print_tokens(const TokenRange& range, Tokens& out);

}  // namespace vorlo
