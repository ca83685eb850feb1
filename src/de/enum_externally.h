#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::enum_externally {

// Reads `{"Variant": content}`.
fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs);

}  // namespace vorlo::de::enum_externally
