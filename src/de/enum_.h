#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::enum_ {

// Reads an enum from `__deserializer`, in whichever representation it has.
fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs);

}  // namespace vorlo::de::enum_
