#pragma once

#include <string>

#include "de/lifetimes.h"
#include "internals/ast.h"

namespace vorlo::de {

// What every body of one `Deserialize` impl needs to know.
struct Parameters {
  Ident ident;  // the item; for a remote type, the local copy
  syntax::Path this_type;
  syntax::Path this_value;
  syntax::Generics generics;  // with all bounds, written and inferred
  BorrowedLifetimes borrowed_lifetimes;
  bool has_getter = false;

  static Parameters of(const ast::Container& container);

  // The Rust name of the type, for messages.
  const std::string& type_name() const { return this_type.segments.back().ident.text; }
  Lifetime de_lifetime() const { return borrowed_lifetimes.de_lifetime(); }
  // `Item<'a, T>`: the type of the deserialized value.
  Tokens value_type() const;
};

// Prints as `<'de: 'a, 'a, T: Bound>`.
struct DeImplGenerics {
  const Parameters& params;
};

// Prints as `<'de, 'a, T>`.
struct DeTypeGenerics {
  const Parameters& params;
};

void print_tokens(const DeImplGenerics& generics, Tokens& out);
void print_tokens(const DeTypeGenerics& generics, Tokens& out);

// The pieces that declare and implement a type with the item's generics and `'de`.
struct SplitGenerics {
  DeImplGenerics de_impl_generics;
  DeTypeGenerics de_type_generics;
  Tokens type_generics;
  Tokens where_clause;
};

SplitGenerics split_generics(const Parameters& params);

}  // namespace vorlo::de
