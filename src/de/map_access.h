// Steps that every `visit_map` takes with its `__map`, whose type is `__A`.
#pragma once

#include "internals/name.h"

namespace vorlo::de {

// An `Err` about the entry called `name`.
Tokens missing_entry(const name::Name& name);
Tokens duplicate_entry(const name::Name& name);

// A statement that passes over the next value.
Tokens skip_value();

// An expression that gives the next value as buffered content.
Tokens buffer_value();

}  // namespace vorlo::de
