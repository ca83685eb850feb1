#pragma once

#include <optional>

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::tuple {

struct TupleMode {
  enum class Kind {
    Tuple,             // a tuple or newtype struct, read from `__deserializer`
    ExternallyTagged,  // a variant, read from `__variant`
    Untagged,          // a variant, read from `__deserializer`
  };

  Kind kind;
  std::optional<Ident> variant{};
};

// Reads fields in parentheses.
fragment::Snippet deserialize(const Parameters& params, ast::Fields fields,
                              const attr::Container& attrs, const TupleMode& mode);

}  // namespace vorlo::de::tuple
