/*
 * Rewrites the input, builds the model from it and lets the derive add its own objections,
 * gathering the mistakes in one context before any is thrown.
 */
#include "codegen/front_end.h"

#include <utility>

#include "codegen/private.h"
#include "internals/receiver.h"
#include "support/bug.h"

namespace vorlo {

ast::Container checked_model(syntax::DeriveInput& input, LiteralCheck accepts_literal,
                             DeriveKind derive, Preconditions check_preconditions) {
  // Has to come before from_ast, since the model borrows from the input that this changes.
  receiver::replace_receiver(input);
  ctxt::Ctxt cx(accepts_literal);
  std::optional<ast::Container> container =
      ast::Container::from_ast(cx, input, derive, private_::ident());
  if (container) check_preconditions(cx, *container);
  // Throws if anything was recorded, so a missing model normally ends here and not at the next
  // line.
  std::move(cx).check();
  if (!container) unreachable("no model and no error");
  return std::move(*container);
}

}  // namespace vorlo
