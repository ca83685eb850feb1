#pragma once

#include "codegen/fragment.h"
#include "ser/parameters.h"

namespace vorlo::ser {

// A struct of the tag and, unless the variant holds nothing, the content.
fragment::Snippet serialize_adjacently_tagged_variant(const Parameters& params,
                                                      const ast::Variant& variant,
                                                      const attr::Container& attrs);

}  // namespace vorlo::ser
