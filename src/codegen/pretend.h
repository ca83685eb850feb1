#pragma once

#include "internals/ast.h"

namespace vorlo::pretend {

// Statements that read every field and construct every variant of the item, but never run. The
// code for a `remote` only touches the remote type, so the compiler would call the local copy dead.
Tokens pretend_used(const ast::Container& container, bool is_packed);

}  // namespace vorlo::pretend
