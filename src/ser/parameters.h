#pragma once

#include <string>

#include "internals/ast.h"

namespace vorlo::ser {

// What every body of one `Serialize` impl needs to know.
struct Parameters {
  Ident self_binding;  // `self`; for a remote type, whose function has no receiver, `__self`
  syntax::Path this_type;
  syntax::Path this_value;
  syntax::Generics generics;  // with all bounds, written and inferred
  bool is_remote = false;
  bool is_packed = false;

  static Parameters of(const ast::Container& container);

  // The Rust name of the type, for messages.
  const std::string& type_name() const { return this_type.segments.back().ident.text; }
};

}  // namespace vorlo::ser
