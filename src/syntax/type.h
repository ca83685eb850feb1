// The tree of types, and of the paths and expressions inside them.
//
// Every node keeps the range of tokens it was parsed from, and prints as that range. The other
// members only expose the structure that somebody inspects.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tokens/ident.h"
#include "tokens/range.h"

namespace vorlo::syntax {

struct Type;
struct GenericArgument;

struct PathSegment {
  enum class Arguments { None, AngleBracketed, Parenthesized };

  TokenRange tokens;
  Ident ident;
  Arguments form = Arguments::None;
  // The `::` of `a::<T>`. Without one, the empty range where it would stand.
  TokenRange turbofish;
  // For `Fn(A, B) -> C`, the types A, B and C.
  std::vector<GenericArgument> arguments;
  bool has_return_type = false;
};

struct Path {
  TokenRange tokens;
  bool has_leading_colon = false;
  std::vector<PathSegment> segments;  // never empty
};

// In `<T as a::Trait>::Name` the path is `a::Trait::Name`; in `<T>::Name` it is `::Name`.
struct QualifiedPath {
  std::shared_ptr<const Type> qself;  // null for a plain path
  Path path;
};

// An expression, seen only through unary and binary operators, casts, calls, field accesses,
// indexing and parentheses. Every other form is just tokens.
struct Expr {
  TokenRange tokens;
  std::vector<QualifiedPath> paths;
  std::vector<Type> cast_types;
};

// `'a + Clone + ?Sized`
struct Bounds {
  TokenRange tokens;
  std::vector<Path> traits;
  bool has_plus = false;
  bool ends_in_bound = false;  // neither empty nor ending in `+`
  TokenRange open_bound{};     // the last bound, if it would take a `+` after it for its own
};

struct Type {
  enum class Kind {
    Array,
    BareFunction,
    Group,  // invisible, from a macro variable
    ImplTrait,
    Infer,
    Macro,
    Never,
    Parenthesized,
    Path,
    Pointer,
    Reference,
    Slice,
    TraitObject,
    Tuple,
  };

  Kind kind = Kind::Infer;
  TokenRange tokens;
  // The one type inside an Array, Group, Parenthesized, Pointer, Reference or Slice; the elements
  // of a Tuple; the parameter types and then the return type of a BareFunction.
  std::vector<Type> elements;
  QualifiedPath path;                // Path
  Bounds bounds;                     // ImplTrait, TraitObject
  Expr length;                       // Array
  TokenRange macro_arguments;        // Macro
  std::optional<Lifetime> lifetime;  // Reference
  bool is_mut = false;               // Reference
  bool has_return_type = false;      // BareFunction
};

struct GenericArgument {
  // A Binding is `Item = T`. Other is a constant, `N = 1` or `Item: Bound`.
  enum class Kind { Lifetime, Type, Binding, Other };

  Kind kind = Kind::Other;
  Lifetime lifetime{};  // Lifetime
  Type type{};          // Type, Binding

  bool has_type() const { return kind == Kind::Type || kind == Kind::Binding; }
};

// The type inside any number of invisible groups. Parentheses are not looked through.
const Type& peel_none_groups(const Type& type);

// Whether the type is a sum such as `dyn A + Send`, which binds too loosely to follow `&` or `->`.
bool is_sum(const Type& type);

// Whether a `+` after the path would join a type at its end, as in `Fn() -> &'a dyn A`.
bool takes_plus(const Path& path);

// The type as it must be written after `&`.
Tokens as_referent(const Type& type);

void print_tokens(const Type& type, Tokens& out);
void print_tokens(const Path& path, Tokens& out);

}  // namespace vorlo::syntax
