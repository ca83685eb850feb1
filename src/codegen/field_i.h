#pragma once

#include <cstddef>

#include "support/format.h"
#include "tokens/ident.h"

namespace vorlo::de {

// What generated code, of either trait, calls the field or variant at `index`.
inline Ident field_i(std::size_t index) { return {format("__field{}", decimal(index))}; }

}  // namespace vorlo::de
