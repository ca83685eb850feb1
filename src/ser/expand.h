#pragma once

#include "syntax/item.h"

namespace vorlo::ser {

// The `Serialize` impl for `input`. Throws all of the item's mistakes as one `syntax::Error`.
Tokens expand_derive_serialize(syntax::DeriveInput& input);

}  // namespace vorlo::ser
