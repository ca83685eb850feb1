#pragma once

#include <optional>

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::struct_ {

struct StructMode {
  // All but the first are variants. `ExternallyTagged` is read from `__variant`, the others from
  // `__deserializer`.
  enum class Kind { Struct, ExternallyTagged, InternallyTagged, Untagged };

  Kind kind;
  std::optional<Ident> variant{};
};

// Reads fields in braces.
fragment::Snippet deserialize(const Parameters& params, ast::Fields fields,
                              const attr::Container& attrs, const StructMode& mode);

}  // namespace vorlo::de::struct_
