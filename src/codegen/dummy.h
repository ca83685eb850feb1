#pragma once

#include <optional>

#include "syntax/type.h"

namespace vorlo::dummy {

// Puts `code` in a scope of its own, in which `_vorlo` is the runtime library: the one at `crate`,
// or else the crate `vorlo`.
Tokens wrap_in_const(const std::optional<syntax::Path>& crate, const Tokens& code);

}  // namespace vorlo::dummy
