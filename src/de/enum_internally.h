#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::enum_internally {

// Reads `{"tag": "Variant", ...content}`. The tag may come anywhere, so the content is buffered.
fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs);

}  // namespace vorlo::de::enum_internally
