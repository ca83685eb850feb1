#include "tokens/tokens.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "support/bug.h"

namespace vorlo {
namespace {

// Fewer tokens than this are cheaper to copy than to share.
constexpr std::size_t tokens_worth_sealing = 128;

std::uint32_t narrow(std::size_t size) {
  if (size > UINT32_MAX) bug("the generated code is too large");
  return static_cast<std::uint32_t>(size);
}

std::size_t text_start(const Chunk& chunk, std::size_t offset) {
  return offset < chunk.tokens.size() ? chunk.tokens[offset].text_start : chunk.text.size();
}

// Enough for `added` tokens and for most of what may follow them before the chunk is sealed.
void make_room(Chunk& chunk, std::size_t added) {
  constexpr std::size_t text_per_token = 6;
  const std::size_t needed = chunk.tokens.size() + added;
  if (needed <= chunk.tokens.capacity()) return;
  chunk.tokens.reserve(needed + tokens_worth_sealing);
  chunk.text.reserve(chunk.tokens.capacity() * text_per_token);
}

void copy_tokens(const Chunk& from, std::size_t begin, std::size_t end, Chunk& to) {
  make_room(to, end - begin);
  const std::size_t text_begin = text_start(from, begin);
  const std::uint32_t shift = narrow(to.text.size()) - narrow(text_begin);  // may wrap
  to.text.append(from.text, text_begin, text_start(from, end) - text_begin);
  const Token* const tokens = from.tokens.data();
  auto added = to.tokens.insert(to.tokens.end(), tokens + begin, tokens + end);
  for (; added != to.tokens.end(); ++added) added->text_start += shift;
}

}  // namespace

Tokens::Tokens() = default;
Tokens::Tokens(Chunk chunk) : tail_(std::move(chunk)) {}
Tokens::Tokens(const Tokens& other) = default;
Tokens::Tokens(Tokens&& other) noexcept = default;
Tokens& Tokens::operator=(const Tokens& other) = default;
Tokens& Tokens::operator=(Tokens&& other) noexcept = default;
Tokens::~Tokens() = default;

const Token& Tokens::operator[](std::size_t index) const {
  const Place place = locate(index);
  return place.chunk.tokens[place.offset];
}

Token& Tokens::edit(std::size_t index) {
  if (index >= tail_start_) return tail_.tokens[index - tail_start_];
  Sealed& sealed = sealed_[sealed_index(index)];
  if (sealed.chunk.use_count() > 1) sealed.chunk = std::make_shared<Chunk>(*sealed.chunk);
  return sealed.chunk->tokens[index - sealed.start];
}

std::string_view Tokens::spelling(std::size_t index) const {
  const Place place = locate(index);
  const Token& token = place.chunk.tokens[place.offset];
  if (token.kind == TokenKind::Group) return {};
  return std::string_view(place.chunk.text).substr(token.text_start, token.length);
}

std::size_t Tokens::tree_end(std::size_t index) const {
  const Token& token = (*this)[index];
  return index + 1 + (token.kind == TokenKind::Group ? token.length : 0);
}

std::vector<const Chunk*> Tokens::chunks() const {
  std::vector<const Chunk*> all;
  all.reserve(sealed_.size() + 1);
  for (const Sealed& sealed : sealed_) all.push_back(sealed.chunk.get());
  all.push_back(&tail_);
  return all;
}

void Tokens::push(Token token, std::string_view spelling) {
  token.text_start = narrow(tail_.text.size());
  token.length = narrow(spelling.size());
  tail_.tokens.push_back(token);
  tail_.text += spelling;
}

void Tokens::push_operator(std::string_view spelling, Span span) {
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    push({.kind = TokenKind::Punct, .spacing = Spacing::Joint, .span = span},
         spelling.substr(i, 1));
  }
  end_operator();
}

std::size_t Tokens::open_group(Delimiter delimiter, Span span) {
  push({.kind = TokenKind::Group, .delimiter = delimiter, .span = span, .close_span = span}, {});
  return size() - 1;
}

void Tokens::close_group(std::size_t group) { edit(group).length = narrow(size() - group - 1); }

void Tokens::append(const Tokens& other, std::size_t begin, std::size_t end) {
  while (begin < end) {
    const auto [chunk, offset] = other.locate(begin);
    const std::size_t count = std::min(end - begin, chunk.tokens.size() - offset);
    const bool is_whole_and_sealed = count == chunk.tokens.size() && begin < other.tail_start_;
    if (is_whole_and_sealed && count >= tokens_worth_sealing) {
      seal_tail();
      push_sealed(other.sealed_[other.sealed_index(begin)].chunk);
    } else {
      copy_tokens(chunk, offset, offset + count, tail_);
      if (tail_.tokens.size() >= tokens_worth_sealing) seal_tail();
    }
    begin += count;
  }
}

Tokens& Tokens::operator+=(const Tokens& other) {
  append(other, 0, other.size());
  return *this;
}

void Tokens::set_spans(std::size_t begin, Span span) {
  for (std::size_t i = begin; i < size(); ++i) {
    Token& token = edit(i);
    token.span = span;
    if (token.kind != TokenKind::Group) continue;
    token.close_span = span;
    token.origin = Origin::Generated;  // its contents change too
  }
}

void Tokens::end_operator() {
  if (empty() || (*this)[size() - 1].spacing == Spacing::Alone) return;
  Token& last = edit(size() - 1);
  last.spacing = Spacing::Alone;
  last.origin = Origin::Generated;
}

Tokens::Place Tokens::locate(std::size_t index) const {
  if (index >= tail_start_) return {tail_, index - tail_start_};
  const Sealed& sealed = sealed_[sealed_index(index)];
  return {*sealed.chunk, index - sealed.start};
}

std::size_t Tokens::sealed_index(std::size_t index) const {
  const auto after = std::partition_point(
      sealed_.begin(), sealed_.end(), [&](const Sealed& sealed) { return sealed.start <= index; });
  return static_cast<std::size_t>(after - sealed_.begin()) - 1;
}

// The tail is empty.
void Tokens::push_sealed(std::shared_ptr<Chunk> chunk) {
  const std::size_t start = std::exchange(tail_start_, tail_start_ + chunk->tokens.size());
  sealed_.push_back({start, std::move(chunk)});
}

void Tokens::seal_tail() {
  if (!tail_.tokens.empty()) push_sealed(std::make_shared<Chunk>(std::exchange(tail_, {})));
}

}  // namespace vorlo
