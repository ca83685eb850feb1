#pragma once

#include "syntax/item.h"

namespace vorlo::deprecated {

// `#[allow(deprecated)]` if the item or one of its variants is deprecated or has that allowance
// itself, since the generated impl names the same things. Otherwise nothing.
Tokens allow_deprecated(const syntax::DeriveInput& input);

}  // namespace vorlo::deprecated
