/*
 * Reads attribute lists one entry at a time: an entry is parsed only as far as its path, and the
 * visitor moves the same cursor over the rest.
 */
#include "syntax/meta.h"

#include <utility>

#include "support/format.h"
#include "syntax/parse.h"

namespace vorlo::syntax {

bool path_is(const TokenRange& path, std::string_view name) {
  return path.end() - path.begin() == 1 && path.source().spelling(path.begin()) == name;
}

std::string path_text(const TokenRange& path) {
  std::string text;
  for (std::size_t i = path.begin(); i < path.end(); ++i) text += path.source().spelling(i);
  return text;
}

Error Meta::error(std::string message) const {
  // Skips what precedes the first identifier, such as a leading `::`. The path must contain an
  // identifier, or the search would not stop inside it.
  std::size_t first = path.begin();
  while (path.source()[first].kind != TokenKind::Ident) ++first;
  return {input.since(first).spans(), std::move(message)};
}

Cursor attribute_list(const Attribute& attribute) {
  const Cursor rest(attribute.rest, attribute.path.span());
  if (!rest.at(TokenKind::Group) || rest.at(Delimiter::Invisible)) {
    const SpanRange range =
        rest.at_end() ? attribute.path.spans() : SpanRange{rest.span(), rest.span()};
    throw Error(range,
                format("expected a list in parentheses: #[{}(...)]", path_text(attribute.path)));
  }
  // Nothing may follow the list inside the attribute's brackets.
  rest.ahead(1).expect_end();
  return rest.inside();
}

Meta begin_entry(Cursor& list) { return {parse_attribute_path(list), list}; }

}  // namespace vorlo::syntax
