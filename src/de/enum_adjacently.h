#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::enum_adjacently {

// Reads `{"tag": "Variant", "content": content}`, or the two values as a sequence.
fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs);

}  // namespace vorlo::de::enum_adjacently
