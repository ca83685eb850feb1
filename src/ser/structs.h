#pragma once

#include "codegen/fragment.h"
#include "ser/parameters.h"

namespace vorlo::ser {

// The body of `serialize` for a struct of any shape.
fragment::Snippet struct_body(const Parameters& params, const ast::Data& data,
                              const attr::Container& attrs);

}  // namespace vorlo::ser
