#pragma once

#include "tokens/tokens.h"

namespace vorlo::respan {

// The same tokens, all at `span`.
inline Tokens respan(Tokens tokens, Span span) {
  tokens.set_spans(0, span);
  return tokens;
}

}  // namespace vorlo::respan
