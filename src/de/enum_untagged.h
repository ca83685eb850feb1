#pragma once

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de::enum_untagged {

// Buffers the input and tries `first_attempt`, then each variant in turn. The first to fit wins.
fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs, const Tokens& first_attempt = {});

// Reads the content of one variant from `__deserializer`.
fragment::Snippet deserialize_variant(const Parameters& params, const ast::Variant& variant,
                                      const attr::Container& attrs);

// Checks that `__deserializer` holds what the runtime's `unit_visitor` takes for no content.
Tokens expect_no_content(const Ident& unit_visitor, const Parameters& params,
                         const ast::Variant& variant);

}  // namespace vorlo::de::enum_untagged
