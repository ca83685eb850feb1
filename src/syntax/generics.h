// Generic parameters and where clauses. Generators extend these, so unlike the rest of the tree
// they are printed piece by piece; a piece that nobody wrote stands at the call site.
#pragma once

#include <optional>
#include <vector>

#include "syntax/type.h"

namespace vorlo::syntax {

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };

  Kind kind = Kind::Type;
  SpanRange spans{};
  TokenRange prefix{};               // attributes, and the `const`
  Span apostrophe = Span::CallSite;  // Lifetime
  Ident ident{};
  Span colon = Span::CallSite;
  Bounds bounds{};          // Lifetime, Type
  TokenRange const_type{};  // Const
  TokenRange default_{};    // with its `=`
  std::optional<Span> comma{};
};

struct WherePredicate {
  TokenRange tokens;
  // What the parser found in the tokens. A lifetime predicate has no bounded type.
  std::shared_ptr<const Type> bounded_type{};
  std::vector<Path> traits{};
  std::optional<Span> comma{};
};

struct Generics {
  Span open = Span::CallSite;
  std::vector<GenericParam> params;
  Span close = Span::CallSite;
  Span where_keyword = Span::CallSite;
  std::vector<WherePredicate> predicates;
};

GenericParam lifetime_param(const Lifetime& lifetime);

// Adds `lifetime` as the last bound of a lifetime or type parameter.
void push_bound(GenericParam& param, const Lifetime& lifetime);

// `'a`, `T` or `N`.
Tokens as_argument(const GenericParam& param);

// Each of these is empty when it would list nothing.
Tokens impl_generics(const Generics& generics);  // <'a, T: Bound, const N: usize>
Tokens type_generics(const Generics& generics);  // <'a, T, N>
Tokens turbofish(const Generics& generics);      // ::<'a, T, N>
Tokens where_clause(const Generics& generics);   // where T: Bound

}  // namespace vorlo::syntax
