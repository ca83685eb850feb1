#pragma once

#include "tokens/tokens.h"

namespace vorlo::respan {

// The same tokens, all at `span`.
Tokens respan(Tokens tokens, Span span);

}  // namespace vorlo::respan
