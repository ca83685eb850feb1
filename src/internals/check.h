#pragma once

#include "internals/ast.h"

namespace vorlo::check {

// Records every conflict between attributes that were each fine on their own, and marks the field
// of a transparent struct.
void check(ctxt::Ctxt& cx, ast::Container& container, DeriveKind derive);

}  // namespace vorlo::check
