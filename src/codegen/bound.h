// The generics of a generated impl. Each step takes the result of the one before, and only ever
// appends to the where clause.
#pragma once

#include <optional>

#include "internals/ast.h"

namespace vorlo::bound {

// `&attr::Common::ser_bound` or `&attr::Common::de_bound`.
using BoundAccessor = std::optional<attr::Predicates> attr::Common::*;

// Whether a field's type needs the bound. The variant is null for the field of a struct.
using FieldFilter = bool (*)(const attr::Field&, const attr::Variant*);

// Type parameters lose their defaults.
syntax::Generics without_defaults(syntax::Generics generics);

syntax::Generics with_where_predicates(syntax::Generics generics,
                                       const attr::Predicates& predicates);
syntax::Generics with_where_predicates_from_fields(const ast::Container& container,
                                                   syntax::Generics generics,
                                                   BoundAccessor accessor);
syntax::Generics with_where_predicates_from_variants(const ast::Container& container,
                                                     syntax::Generics generics,
                                                     BoundAccessor accessor);

// The item's generics after the three steps that both derives start with: no defaults, and the
// predicates written on fields and then on variants.
syntax::Generics with_written_bounds(const ast::Container& container, BoundAccessor accessor);

// `T: bound` for each type parameter that a field passing `filter` uses, and then `T::Name: bound`
// for each such field whose whole type is an associated type of a parameter.
syntax::Generics with_bound(const ast::Container& container, syntax::Generics generics,
                            FieldFilter filter, const Tokens& bound);

// `Item<'a, T>: bound`. The caller refuses items that have const parameters.
syntax::Generics with_self_bound(const ast::Container& container, syntax::Generics generics,
                                 const Tokens& bound);

// `lifetime` as a new first parameter, which all lifetime and type parameters outlive.
syntax::Generics with_lifetime_bound(syntax::Generics generics, const Lifetime& lifetime);

}  // namespace vorlo::bound
