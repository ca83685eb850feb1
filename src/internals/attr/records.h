// What the `vorlo` attributes of an item, a variant and a field come to.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "internals/case.h"
#include "internals/ctxt.h"
#include "internals/name.h"
#include "syntax/item.h"

namespace vorlo::attr {

// The path of a function that the user names in a string, such as `with = "..."`.
using ExprPath = TokenRange;
using Predicates = std::vector<syntax::WherePredicate>;
using LifetimeSet = std::set<Lifetime>;

// What fills a missing field.
struct Default {
  enum class Kind { None, Default, Path };

  Kind kind = Kind::None;
  ExprPath path{};  // Path

  bool is_none() const { return kind == Kind::None; }
};

struct RenameRulePair {
  case_::RenameRule serialize = case_::RenameRule::None;
  case_::RenameRule deserialize = case_::RenameRule::None;

  // These rules, with `other` filling in each side that has none.
  RenameRulePair or_other(RenameRulePair other) const {
    return {serialize == case_::RenameRule::None ? other.serialize : serialize,
            deserialize == case_::RenameRule::None ? other.deserialize : deserialize};
  }
};

// How an enum tells its variants apart.
struct TagType {
  enum class Kind {
    External,  // {"Variant": content}
    Internal,  // {"tag": "Variant", ...content}
    Adjacent,  // {"tag": "Variant", "content": content}
    Untagged,  // content
  };

  Kind kind = Kind::External;
  std::string tag{};      // Internal, Adjacent
  std::string content{};  // Adjacent
};

// Whether an enum stands for the names of fields or variants.
enum class IdentifierKind { None, Field, Variant };

// Each `from_ast` records every mistake in the collector, and makes a record of the rest.

struct Container {
  name::MultiName name;
  bool transparent = false;
  bool deny_unknown_fields = false;
  Default default_;
  RenameRulePair rename_all;
  RenameRulePair rename_all_fields;
  std::optional<Predicates> ser_bound;
  std::optional<Predicates> de_bound;
  TagType tag;
  std::optional<TokenRange> from;
  std::optional<TokenRange> try_from;
  std::optional<TokenRange> into;
  std::optional<syntax::Path> remote;
  IdentifierKind identifier = IdentifierKind::None;
  std::optional<syntax::Path> crate;
  bool is_packed = false;
  std::optional<std::string> expecting;
  bool non_exhaustive = false;

  static Container from_ast(ctxt::Ctxt& cx, const syntax::DeriveInput& item);
};

// What variants and fields have in common.
struct Common {
  name::MultiName name;
  bool skip_serializing = false;
  bool skip_deserializing = false;
  std::optional<ExprPath> serialize_with;
  std::optional<ExprPath> deserialize_with;
  std::optional<Predicates> ser_bound;
  std::optional<Predicates> de_bound;
};

struct BorrowAttribute {
  TokenRange path;                       // the keyword
  std::optional<LifetimeSet> lifetimes;  // absent for a bare `borrow`, which means all
};

struct Variant : Common {
  RenameRulePair rename_all;  // for its fields
  bool other = false;
  std::optional<BorrowAttribute> borrow;  // only on a newtype variant
  bool untagged = false;

  static Variant from_ast(ctxt::Ctxt& cx, const syntax::Variant& variant);
  void rename_by_rules(RenameRulePair rules);
};

struct Field : Common {
  std::optional<ExprPath> skip_serializing_if;
  Default default_;
  LifetimeSet borrowed_lifetimes;
  std::optional<ExprPath> getter;
  bool flatten = false;
  bool transparent = false;  // set by validation, on the field that stands for its struct

  // `variant` is null for the field of a struct.
  static Field from_ast(ctxt::Ctxt& cx, std::size_t index, const syntax::Field& field,
                        const Variant* variant, const Default& container_default,
                        const Ident& private_);
  void rename_by_rules(RenameRulePair rules);
};

}  // namespace vorlo::attr
