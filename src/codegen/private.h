#pragma once

#include "tokens/ident.h"

namespace vorlo::private_ {

// The runtime's hidden module. The number is this crate's patch version, so generated code only
// compiles against the runtime released with it. Templates spell the name out, except where it has
// to keep the call-site span among tokens that are placed elsewhere.
inline Ident ident() { return {"__private229"}; }

}  // namespace vorlo::private_
