#pragma once

#include "internals/ast.h"

namespace vorlo {

// Records what only one of the two derives objects to.
using Preconditions = void (*)(ctxt::Ctxt&, const ast::Container&);

// The pass that both derives start with. Gives a model that is fit to generate from and borrows
// from `input`, or throws all of the item's mistakes as one `syntax::Error`.
ast::Container checked_model(syntax::DeriveInput& input, LiteralCheck accepts_literal,
                             DeriveKind derive, Preconditions check_preconditions);

}  // namespace vorlo
