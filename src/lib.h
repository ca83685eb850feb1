// The two derives. Each turns the tokens of one item into an impl, or into a compile error for each
// of the item's mistakes. Only a bug of ours leaves them as an exception.
#pragma once

#include "tokens/tokens.h"

namespace vorlo {

Tokens derive_serialize(Tokens input);
Tokens derive_deserialize(Tokens input);

}  // namespace vorlo
