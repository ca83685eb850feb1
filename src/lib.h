// The two derives. Each turns the tokens of one item into an impl, or into a compile error for each
// of the item's mistakes. Only a bug of ours leaves them as an exception.
#pragma once

#include "tokens/lexer.h"
#include "tokens/tokens.h"

namespace vorlo {

using Derive = Tokens (*)(Tokens input, LiteralCheck accepts_literal);

Tokens derive_serialize(Tokens input, LiteralCheck accepts_literal);
Tokens derive_deserialize(Tokens input, LiteralCheck accepts_literal);

}  // namespace vorlo
