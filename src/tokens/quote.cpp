#include "tokens/quote.h"

#include <string>

#include "support/bug.h"
#include "support/format.h"
#include "tokens/lexer.h"

namespace vorlo {

void push_separated(Tokens& list, std::string_view separator, const Tokens& piece) {
  if (!list.empty() && !piece.empty()) list.push_operator(separator);
  list += piece;
}

namespace quote {
namespace {

Tokens lex_template(const char* text) {
  std::optional<Tokens> tokens = lex(text, Span::CallSite);
  if (!tokens) bug(format("a template is not Rust: {}", text));
  return std::move(*tokens);
}

}  // namespace

Template::Template(const char* text, const char* argument_names)
    : tokens_(lex_template(text)), holes_(tokens_.size(), -1) {
  for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
    if (tokens_.spelling(i) != "@" || tokens_[i + 1].kind != TokenKind::Ident) continue;
    holes_[i] = argument_index(argument_names, std::string(tokens_.spelling(i + 1)).c_str());
    if (i > 0) tokens_[i - 1].spacing = Spacing::Alone;  // `&@value` is not an operator `&@`
  }
}

Template::~Template() = default;

Tokens Template::fill(Span span, std::initializer_list<Argument> arguments) const {
  Tokens out;
  out.reserve(tokens_.size(), tokens_.text().size());
  fill(0, tokens_.size(), span, arguments.begin(), out);
  return out;
}

void Template::fill(std::size_t begin, std::size_t end, Span span, const Argument* arguments,
                    Tokens& out) const {
  for (std::size_t i = begin; i < end; i = tokens_.tree_end(i)) {
    const Token& token = tokens_[i];
    if (holes_[i] >= 0) {
      arguments[holes_[i]].print(out);
      ++i;  // the hole's name
    } else if (token.kind == TokenKind::Group) {
      const std::size_t group = out.open_group(token.delimiter, span);
      fill(i + 1, tokens_.tree_end(i), span, arguments, out);
      out.close_group(group);
    } else {
      out.push({.kind = token.kind, .spacing = token.spacing, .span = span}, tokens_.spelling(i));
    }
  }
}

}  // namespace quote
}  // namespace vorlo
