#pragma once

#include "internals/ast.h"

namespace vorlo::de {

// Records what keeps an otherwise sound item from being deserialized.
void check_preconditions(ctxt::Ctxt& cx, const ast::Container& container);

}  // namespace vorlo::de
