#include "syntax/type.h"

#include "tokens/quote.h"

namespace vorlo::syntax {

const Type& peel_none_groups(const Type& type) {
  const Type* inner = &type;
  while (inner->kind == Type::Kind::Group) inner = &inner->elements.front();
  return *inner;
}

bool is_sum(const Type& type) { return peel_none_groups(type).bounds.has_plus; }

Tokens as_referent(const Type& type) {
  return is_sum(type) ? QUOTE("(@type)", type) : to_tokens(type);
}

void print_tokens(const Type& type, Tokens& out) { print_tokens(type.tokens, out); }
void print_tokens(const Path& path, Tokens& out) { print_tokens(path.tokens, out); }

}  // namespace vorlo::syntax
