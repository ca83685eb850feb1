#pragma once

#include <optional>

#include "internals/ast.h"

namespace vorlo::de {

// What the deserialized value borrows from the deserializer's input.
struct BorrowedLifetimes {
  // With `Static` the input itself must be `'static`, and there is no parameter `'de`.
  enum class Kind { Borrowed, Static };

  Kind kind = Kind::Borrowed;
  attr::LifetimeSet lifetimes{};  // Borrowed

  // The lifetime of the input: `'de` or `'static`.
  Lifetime de_lifetime() const { return {{kind == Kind::Static ? "static" : "de"}}; }

  // `'de: 'a + 'b`
  std::optional<syntax::GenericParam> de_lifetime_param() const;
};

BorrowedLifetimes borrowed_lifetimes(const ast::Container& container);

}  // namespace vorlo::de
