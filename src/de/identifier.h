// Reading the name or index of a field or variant into a small enum.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>

#include "codegen/fragment.h"
#include "de/parameters.h"

namespace vorlo::de {

// One variant of an identifier enum, and the names that mean it.
struct FieldWithAliases {
  Ident ident;
  const std::set<name::Name>& aliases;
};

// The position in this list is the index that means an entry.
using FieldsWithAliases = std::span<const FieldWithAliases>;

namespace identifier {

struct Identifiers {
  attr::IdentifierKind kind;  // Field or Variant
  FieldsWithAliases known;
  // The result for an unknown `__value`. Without one that is an error, which names the constant
  // from `known_names_const`.
  std::optional<Tokens> catch_all{};
  // The same where `__value` is borrowed from the input, if that makes a difference.
  std::optional<Tokens> borrowed_catch_all{};
  // Unknown keys of any type reach the catch-all, as buffered content.
  bool collect_other = false;
};

// `FIELDS` or `VARIANTS`.
Tokens known_names_const(attr::IdentifierKind kind, FieldsWithAliases known);

// The items that define `enum __Field` and make it `Deserialize`.
Tokens deserialize_generated(const Identifiers& identifiers, const Tokens& catch_all_variant = {});

// Reads the user's own `field_identifier` or `variant_identifier` enum from `__deserializer`.
fragment::Snippet deserialize_custom(const Parameters& params, ast::Variants variants,
                                     const attr::Container& attrs);

// The methods of a visitor whose values are the variants of `enum_path`.
Tokens deserialize_identifier(const Identifiers& identifiers, const Tokens& enum_path,
                              const Lifetime& de_lifetime,
                              const std::optional<std::string>& expecting);

}  // namespace identifier
}  // namespace vorlo::de
