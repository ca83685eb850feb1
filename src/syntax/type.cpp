/*
 * Tells how a parsed type may stand next to `+` or after `&`, and prints types and paths as the
 * tokens they came from. `takes_plus` and `ends_in_bounds` call each other along the right-hand
 * end of a type until they meet bounds or a form that cannot end in them.
 */
#include "syntax/type.h"

#include "tokens/quote.h"

namespace vorlo::syntax {
namespace {

// For `Fn() -> &dyn A` the walk goes from the path to the reference to the trait object, and gives
// true.
bool ends_in_bounds(const Type& type) {
  switch (type.kind) {
    case Type::Kind::ImplTrait:
    case Type::Kind::TraitObject:
      return !is_sum(type);  // a sum comes from a macro variable, and is printed in parentheses
    case Type::Kind::Group:
    case Type::Kind::Pointer:
    case Type::Kind::Reference:
      return ends_in_bounds(type.elements.back());
    case Type::Kind::BareFunction:
      return type.has_return_type && ends_in_bounds(type.elements.back());
    case Type::Kind::Path:
      return takes_plus(type.path.path);
    default:
      return false;
  }
}

}  // namespace

const Type& peel_none_groups(const Type& type) {
  const Type* inner = &type;
  while (inner->kind == Type::Kind::Group) inner = &inner->elements.front();
  return *inner;
}

bool is_sum(const Type& type) { return peel_none_groups(type).bounds.has_plus; }

bool takes_plus(const Path& path) {
  const PathSegment& last = path.segments.back();
  // A return type is itself an argument, so `back()` has one to find.
  return last.has_return_type && ends_in_bounds(last.arguments.back().type);
}

Tokens as_referent(const Type& type) {
  return is_sum(type) ? QUOTE("(@type)", type) : to_tokens(type);
}

void print_tokens(const Type& type, Tokens& out) { print_tokens(type.tokens, out); }
void print_tokens(const Path& path, Tokens& out) { print_tokens(path.tokens, out); }

}  // namespace vorlo::syntax
