#include "tokens/range.h"

#include <utility>

namespace vorlo {

TokenRange::TokenRange() = default;
TokenRange::TokenRange(Tokens tokens) : TokenRange(std::make_shared<Tokens>(std::move(tokens))) {}
TokenRange::TokenRange(std::shared_ptr<const Tokens> source)
    : source_(std::move(source)), end_(source_->size()) {}
TokenRange::TokenRange(const TokenRange& other) noexcept = default;
TokenRange::TokenRange(TokenRange&& other) noexcept = default;
TokenRange& TokenRange::operator=(const TokenRange& other) noexcept = default;
TokenRange& TokenRange::operator=(TokenRange&& other) noexcept = default;
TokenRange::~TokenRange() = default;

TokenRange TokenRange::slice(std::size_t begin, std::size_t end) const {
  TokenRange result = *this;
  result.begin_ = begin;
  result.end_ = end;
  return result;
}

SpanRange TokenRange::spans() const {
  if (empty()) return {};
  std::size_t last = begin_;
  while (source().tree_end(last) < end_) last = source().tree_end(last);
  return {span(), source()[last].span};
}

Span TokenRange::span() const { return empty() ? Span::CallSite : source()[begin_].span; }

void print_tokens(const TokenRange& range, Tokens& out) {
  if (range.empty()) return;
  out.append(range.source(), range.begin(), range.end());
  out.end_operator();  // the range may end halfway through `>>` or `>=`
}

}  // namespace vorlo
