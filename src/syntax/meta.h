// The lists inside attributes: `#[path(flag, key = "value", key(nested, ...))]`.
#pragma once

#include <string>
#include <string_view>

#include "syntax/cursor.h"
#include "syntax/error.h"
#include "syntax/item.h"

namespace vorlo::syntax {

// Whether `path` is exactly the one identifier `name`.
bool path_is(const TokenRange& path, std::string_view name);

// `a::b`, for a message.
std::string path_text(const TokenRange& path);

// One entry of a list, read as far as its path. Whoever receives it consumes the rest of the entry.
struct Meta {
  TokenRange path;
  Cursor& input;

  // An error from the entry's first identifier to the last token consumed so far.
  Error error(std::string message) const;
};

// The contents of the attribute's list. Throws if the attribute is not in list form.
Cursor attribute_list(const Attribute& attribute);

Meta begin_entry(Cursor& list);

// Calls `visit` with each entry of `list`, until one throws.
template <class Visit>
void for_each_entry(const Cursor& list, const Visit& visit) {
  parse_list(list, [&](Cursor& input) { visit(begin_entry(input)); });
}

// The same for the parenthesized list that follows the path of `meta`, which must not be empty.
template <class Visit>
void for_each_nested_entry(const Meta& meta, const Visit& visit) {
  const Cursor list = meta.input.enter(Delimiter::Parenthesis);
  if (list.at_end()) list.fail("an identifier");
  for_each_entry(list, visit);
}

}  // namespace vorlo::syntax
