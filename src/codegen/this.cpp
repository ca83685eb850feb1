/*
 * Gives the path of the type in the two styles Rust has, with `::` before the generic arguments in
 * an expression and without it in a type. A `remote` may be written either way, so its tokens are
 * edited to the style wanted and parsed again.
 */
#include "codegen/this.h"

#include <vector>

#include "syntax/parse.h"
#include "tokens/edit.h"
#include "tokens/quote.h"

namespace vorlo::this_ {
namespace {

syntax::Path this_path(const ast::Container& container, syntax::PathStyle style) {
  const std::optional<syntax::Path>& remote = container.attrs.remote;
  // The item's own name has no arguments, so both styles are the same.
  if (!remote) return syntax::path_from(to_tokens(container.ident));

  std::vector<Edit> edits;
  for (const syntax::PathSegment& segment : remote->segments) {
    if (segment.form != syntax::PathSegment::Arguments::AngleBracketed) continue;
    const TokenRange& turbofish = segment.turbofish;
    if (style == syntax::PathStyle::Type) {
      // Replaces the `::` with nothing, so `a::B::<T>` becomes `a::B<T>`. If there was none, the
      // edit changes nothing.
      edits.push_back({turbofish, {}});
    } else if (turbofish.empty()) {
      // An empty range ends at the index of the `<`, whose span the inserted `::` takes over.
      const Span angle_bracket = turbofish.source()[turbofish.end()].span;
      edits.push_back({turbofish, QUOTE_AT(angle_bracket, "::")});
    }
  }
  return syntax::path_from(apply_edits(remote->tokens, edits));
}

}  // namespace

syntax::Path this_type(const ast::Container& container) {
  return this_path(container, syntax::PathStyle::Type);
}

syntax::Path this_value(const ast::Container& container) {
  return this_path(container, syntax::PathStyle::Expression);
}

}  // namespace vorlo::this_
