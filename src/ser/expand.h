#pragma once

#include "syntax/item.h"
#include "tokens/lexer.h"

namespace vorlo::ser {

// The `Serialize` impl for `input`. Throws all of the item's mistakes as one `syntax::Error`.
Tokens expand_derive_serialize(syntax::DeriveInput& input, LiteralCheck accepts_literal);

}  // namespace vorlo::ser
