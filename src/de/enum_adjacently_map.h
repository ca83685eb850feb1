#pragma once

#include "de/parameters.h"

namespace vorlo::de::enum_adjacently {

// A `__Seed`, which reads the content of the `variant` that the tag named.
Tokens seed_value(const Tokens& variant);

// The body of `visit_map`, which accepts the tag and the content in either order. It needs
// `__Seed`, `__Field` and `VARIANTS` in scope.
Tokens visit_map_body(const Parameters& params, ast::Variants variants,
                      const attr::Container& attrs);

}  // namespace vorlo::de::enum_adjacently
