// Changing some tokens of a stream while all others stay exactly as they came.
#pragma once

#include <vector>

#include "tokens/range.h"

namespace vorlo {

struct Edit {
  TokenRange target;  // empty to insert
  Tokens replacement;
};

// A copy of `range` with the edits made. Their targets lie in `range` and do not overlap.
Tokens apply_edits(const TokenRange& range, const std::vector<Edit>& edits);

}  // namespace vorlo
