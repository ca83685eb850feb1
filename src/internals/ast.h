// The model that the generators work on: the item's shape together with its attribute records.
// It borrows from the syntax tree, which outlives it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "internals/attr/records.h"
#include "internals/derive_kind.h"

namespace vorlo::ast {

enum class Shape {
  Struct,   // { a: A }
  Tuple,    // (A, B) or ()
  Newtype,  // (A)
  Unit,
};

// What follows the dot in `self.name` or `self.0`.
struct Member {
  std::optional<Ident> ident;
  std::size_t index = 0;  // among all fields of the list, named or not, skipped or not
};

void print_tokens(const Member& member, Tokens& out);

struct Field {
  Member member;
  attr::Field attrs;
  const syntax::Type& ty;
  const vorlo::syntax::Field& syntax;

  // Code placed here is blamed on the field when its type lacks a trait.
  Span span() const { return syntax.tokens.span(); }
};

using Fields = std::span<const Field>;

struct Variant {
  Ident ident;
  std::size_t index = 0;  // among all variants, skipped or not
  attr::Variant attrs;
  Shape shape = Shape::Unit;
  std::vector<Field> fields;
  const vorlo::syntax::Variant& syntax;
};

using Variants = std::span<const Variant>;

struct Data {
  enum class Kind { Enum, Struct };

  Kind kind = Kind::Struct;
  std::vector<Variant> variants{};  // Enum
  Shape shape = Shape::Unit;        // Struct
  std::vector<Field> fields{};      // Struct

  bool is_enum() const { return kind == Kind::Enum; }
  // The struct's fields, or those of each variant in turn.
  std::vector<const Field*> all_fields() const;
  bool has_getter() const;
  // The field that a transparent struct stands for.
  const Field& transparent_field() const;
};

struct Container {
  Ident ident;
  attr::Container attrs;
  Data data;
  const syntax::Generics& generics;
  const vorlo::syntax::DeriveInput& syntax;

  // Reads the attributes, applies the rename rules and validates, recording every mistake in `cx`.
  // Only a union gives no model. `private_` names the runtime's hidden module.
  static std::optional<Container> from_ast(ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                           DeriveKind derive, const Ident& private_);
};

}  // namespace vorlo::ast
