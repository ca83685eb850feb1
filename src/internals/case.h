// The case conventions of `rename_all`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlo::case_ {

enum class RenameRule {
  None,
  LowerCase,
  UpperCase,
  PascalCase,
  CamelCase,
  SnakeCase,
  ScreamingSnakeCase,
  KebabCase,
  ScreamingKebabCase,
};

std::optional<RenameRule> from_str(std::string_view name);

// What to tell a user whose rule `from_str` does not know.
struct UnknownRuleError {
  std::string_view name;

  std::string message() const;
};

// Fields are taken to be written in snake_case, variants in PascalCase; any text is accepted.
// Only ASCII letters change case.
std::string apply_to_field(RenameRule rule, std::string_view field);
std::string apply_to_variant(RenameRule rule, std::string_view variant);

}  // namespace vorlo::case_
