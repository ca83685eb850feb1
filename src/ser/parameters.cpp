/*
 * Collects what the bodies of one impl share, above all the generics with their bounds. Bounds
 * written by the user are added first, and inferred `Serialize` bounds follow unless the container
 * states its own.
 */
#include "ser/parameters.h"

#include <utility>

#include "codegen/bound.h"
#include "codegen/this.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

bool needs_serialize_bound(const attr::Field& field, const attr::Variant* variant) {
  // An inferred bound is needed just where the generated code itself calls `Serialize` on the
  // field's type. Skipping, a custom function or a written bound each rule it out, on the field or
  // on its variant.
  const auto leaves_it_to_us = [](const attr::Common& attrs) {
    return !attrs.skip_serializing && !attrs.serialize_with && !attrs.ser_bound;
  };
  return leaves_it_to_us(field) && (variant == nullptr || leaves_it_to_us(*variant));
}

syntax::Generics bounded_generics(const ast::Container& container) {
  syntax::Generics generics = bound::with_written_bounds(container, &attr::Common::ser_bound);
  // A bound on the container replaces the inferred ones, while those written on fields or variants
  // stay.
  if (const auto& predicates = container.attrs.ser_bound) {
    return bound::with_where_predicates(std::move(generics), *predicates);
  }
  return bound::with_bound(container, std::move(generics), needs_serialize_bound,
                           QUOTE("_vorlo::Serialize"));
}

}  // namespace

Parameters Parameters::of(const ast::Container& container) {
  const bool is_remote = container.attrs.remote.has_value();
  return {.self_binding = {is_remote ? "__self" : "self"},
          .this_type = this_::this_type(container),
          .this_value = this_::this_value(container),
          .generics = bounded_generics(container),
          .is_remote = is_remote,
          .is_packed = container.attrs.is_packed};
}

}  // namespace vorlo::ser
