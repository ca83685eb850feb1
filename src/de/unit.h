#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::unit {

// Reads a unit struct from `__deserializer`.
fragment::Snippet deserialize(const Parameters& params, const attr::Container& attrs);

}  // namespace vorlo::de::unit
