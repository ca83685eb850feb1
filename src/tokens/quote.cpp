#include "tokens/quote.h"

#include <string>
#include <utility>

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

bool is_hole(const Tokens& lexed, std::size_t index, std::size_t end) {
  return lexed.spelling(index) == "@" && index + 1 < end &&
         lexed[index + 1].kind == TokenKind::Ident;
}

bool holds_hole(const Tokens& lexed, std::size_t group) {
  const std::size_t end = lexed.tree_end(group);
  for (std::size_t i = group + 1; i < end; ++i) {
    if (is_hole(lexed, i, end)) return true;
  }
  return false;
}

}  // namespace

// Plain tokens, which are copied in one go, and then what interrupted them.
struct Template::Part {
  Tokens plain;
  std::optional<int> hole;         // which argument fills it
  std::optional<Delimiter> group;  // one that holds a hole
  std::vector<Part> contents;      // of that group
};

Template::Template(const char* text, const char* argument_names) {
  const Tokens lexed = lex_template(text);
  parts_ = split(lexed, 0, lexed.size(), argument_names);
}

Template::~Template() = default;

std::vector<Template::Part> Template::split(const Tokens& lexed, std::size_t begin, std::size_t end,
                                            const char* argument_names) {
  std::vector<Part> parts(1);
  for (std::size_t i = begin; i < end; i = lexed.tree_end(i)) {
    Part& part = parts.back();
    if (is_hole(lexed, i, end)) {
      part.plain.end_operator();  // `&@value` has no operator `&@`
      part.hole = argument_index(argument_names, std::string(lexed.spelling(++i)).c_str());
    } else if (holds_hole(lexed, i)) {
      part.group = lexed[i].delimiter;
      part.contents = split(lexed, i + 1, lexed.tree_end(i), argument_names);
    } else {
      part.plain.append(lexed, i, lexed.tree_end(i));
      continue;
    }
    parts.emplace_back();
  }
  return parts;
}

Tokens Template::fill(Span span, std::initializer_list<Argument> arguments) const {
  Tokens out;
  fill(parts_, span, arguments.begin(), out);
  return out;
}

void Template::fill(const std::vector<Part>& parts, Span span, const Argument* arguments,
                    Tokens& out) {
  for (const Part& part : parts) {
    const std::size_t start = out.size();
    out += part.plain;
    if (span != Span::CallSite) out.set_spans(start, span);
    if (part.hole) arguments[*part.hole].print(out);
    if (part.group) {
      const std::size_t group = out.open_group(*part.group, span);
      fill(part.contents, span, arguments, out);
      out.close_group(group);
    }
  }
}

}  // namespace quote
}  // namespace vorlo
