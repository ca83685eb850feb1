#include "tokens/tokens.h"

#include <cstdint>

#include "support/bug.h"

namespace vorlo {
namespace {

std::uint32_t narrow(std::size_t size) {
  if (size > UINT32_MAX) bug("the generated code is too large");
  return static_cast<std::uint32_t>(size);
}

}  // namespace

Tokens::Tokens() = default;
Tokens::Tokens(std::span<const Token> tokens, std::string_view text)
    : tokens_(tokens.begin(), tokens.end()), text_(text) {}
Tokens::Tokens(const Tokens& other) = default;
Tokens::Tokens(Tokens&& other) noexcept = default;
Tokens& Tokens::operator=(const Tokens& other) = default;
Tokens& Tokens::operator=(Tokens&& other) noexcept = default;
Tokens::~Tokens() = default;

std::string_view Tokens::spelling(std::size_t index) const {
  const Token& token = tokens_[index];
  if (token.kind == TokenKind::Group) return {};
  return text().substr(token.text_start, token.length);
}

std::size_t Tokens::tree_end(std::size_t index) const {
  const Token& token = tokens_[index];
  return index + 1 + (token.kind == TokenKind::Group ? token.length : 0);
}

void Tokens::reserve(std::size_t tokens, std::size_t text_size) {
  tokens_.reserve(tokens);
  text_.reserve(text_size);
}

void Tokens::push(Token token, std::string_view spelling) {
  token.text_start = narrow(text_.size());
  token.length = narrow(spelling.size());
  tokens_.push_back(token);
  text_ += spelling;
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

void Tokens::close_group(std::size_t group) { tokens_[group].length = narrow(size() - group - 1); }

void Tokens::append(const Tokens& other, std::size_t begin, std::size_t end) {
  const std::size_t text_begin = other.text_start(begin);
  const std::uint32_t shift = narrow(text_.size()) - narrow(text_begin);  // may wrap
  text_.append(other.text_, text_begin, other.text_start(end) - text_begin);
  narrow(text_.size());

  const std::span<const Token> added = other.all().subspan(begin, end - begin);
  auto token = tokens_.insert(tokens_.end(), added.begin(), added.end());
  for (; token != tokens_.end(); ++token) token->text_start += shift;
}

Tokens& Tokens::operator+=(const Tokens& other) {
  append(other, 0, other.size());
  return *this;
}

void Tokens::end_operator() {
  if (empty() || tokens_.back().spacing == Spacing::Alone) return;
  tokens_.back().spacing = Spacing::Alone;
  tokens_.back().origin = Origin::Generated;
}

std::size_t Tokens::text_start(std::size_t index) const {
  return index < size() ? tokens_[index].text_start : text_.size();
}

}  // namespace vorlo
