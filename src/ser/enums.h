#pragma once

#include "codegen/fragment.h"
#include "ser/parameters.h"

namespace vorlo::ser {

// The body of `serialize` for an enum: a `match` with an arm for each variant.
fragment::Snippet enum_body(const Parameters& params, ast::Variants variants,
                            const attr::Container& attrs);

}  // namespace vorlo::ser
