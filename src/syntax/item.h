// The tree of the item that a derive receives.
#pragma once

#include <optional>
#include <vector>

#include "syntax/generics.h"
#include "syntax/type.h"

namespace vorlo::syntax {

// `#[path rest]`
struct Attribute {
  TokenRange path;
  TokenRange rest;  // nothing, one delimited list, or `= value`
};

struct Field {
  TokenRange tokens;
  std::vector<Attribute> attrs;
  std::optional<Ident> ident;
  Type ty;
};

struct Fields {
  enum class Kind { Named, Unnamed, Unit };

  Kind kind = Kind::Unit;
  std::vector<Field> list;

  bool is_newtype() const { return kind == Kind::Unnamed && list.size() == 1; }
};

struct Variant {
  TokenRange tokens;
  std::vector<Attribute> attrs;
  Ident ident;
  Fields fields;
};

struct DeriveInput {
  enum class Kind { Struct, Enum, Union };

  TokenRange tokens;
  std::vector<Attribute> attrs;
  TokenRange visibility;
  Kind kind = Kind::Struct;
  TokenRange keyword;
  Ident ident;
  Generics generics;
  Fields fields;                  // Struct, Union
  std::vector<Variant> variants;  // Enum
};

}  // namespace vorlo::syntax
