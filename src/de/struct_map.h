// Reading fields by name.
#pragma once

#include "de/parameters.h"

namespace vorlo::de::struct_ {

// A field is read from the entry with its name, built from the entries that no field claims, or
// skipped.
inline bool is_kept(const ast::Field& field) {
  return !field.attrs.skip_deserializing && !field.attrs.flatten;
}
inline bool is_flattened(const ast::Field& field) {
  return !field.attrs.skip_deserializing && field.attrs.flatten;
}

// The body of `visit_map`, which reads keys as `__Field` and gives the fields to `path`.
Tokens deserialize_map(const Tokens& path, const Parameters& params, ast::Fields fields,
                       const attr::Container& attrs, bool has_flatten);

}  // namespace vorlo::de::struct_
