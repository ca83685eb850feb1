// How generated code names the type it works on: the item itself, or its `remote`.
#pragma once

#include "internals/ast.h"

namespace vorlo::this_ {

syntax::Path this_type(const ast::Container& container);   // a::B<T>
syntax::Path this_value(const ast::Container& container);  // a::B::<T>

}  // namespace vorlo::this_
