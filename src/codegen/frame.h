// The impl around the one function that a derive generates.
//
// A foreign trait cannot be implemented for a foreign type. So for a `remote` there is no trait,
// and the function belongs to the local copy.
#pragma once

#include "codegen/fragment.h"
#include "internals/ast.h"

namespace vorlo::frame {

// What goes between the function's braces.
Tokens function_body(const ast::Container& container, const fragment::Body& body);

// The derive's whole output. `impl_generics` declares the parameters of `generics`, and maybe more.
Tokens derived_impl(const ast::Container& container, const syntax::Generics& generics,
                    const Tokens& impl_generics, const Tokens& trait, const Tokens& function);

}  // namespace vorlo::frame
