#pragma once

#include "syntax/item.h"
#include "tokens/lexer.h"

namespace vorlo::de {

// The `Deserialize` impl for `input`. Throws all of the item's mistakes as one `syntax::Error`.
Tokens expand_derive_deserialize(syntax::DeriveInput& input, LiteralCheck accepts_literal);

}  // namespace vorlo::de
