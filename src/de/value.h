// Building the deserialized value.
#pragma once

#include <optional>

#include "de/parameters.h"

namespace vorlo::de {

// `Enum::Variant`
Tokens variant_path(const Parameters& params, const Ident& variant);

// The path that builds the struct, or `variant`, from its fields. A remote type with getters has
// private fields, so that is the local copy, and `into_value` converts it.
Tokens constructor(const Parameters& params, const std::optional<Ident>& variant);
Tokens into_value(const Parameters& params, const Tokens& constructed);

// The variant's shape in data: a newtype whose field is skipped holds nothing.
ast::Shape deserialized_shape(const ast::Variant& variant);

// The value of a variant whose shape in data is unit.
Tokens empty_variant(const Parameters& params, const ast::Variant& variant,
                     const attr::Container& attrs);

// `(A, B)`: what a variant's `deserialize_with` function returns. One field gives `(A)`, no tuple.
Tokens field_types(const ast::Variant& variant);

// A closure from that to the variant, or from a `__DeserializeWith` that holds it.
Tokens unwrap_to_variant_closure(const Parameters& params, const ast::Variant& variant,
                                 bool with_wrapper);

}  // namespace vorlo::de
