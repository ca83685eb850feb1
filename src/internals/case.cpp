/*
 * Converts names between case conventions and finds a convention by its written name. `from_str`
 * searches one table and `UnknownRuleError` lists the same table, so a rule added there is both
 * accepted and shown to the user. Conversion pivots on snake_case: a field is converted from it
 * directly, while a variant bound for a style with separators is first split into snake_case and
 * then treated as a field.
 */
#include "internals/case.h"

#include "support/bug.h"
#include "support/format.h"
#include "support/unicode.h"
#include "support/utf8.h"
#include "tokens/literal.h"

namespace vorlo::case_ {
namespace {

struct NamedRule {
  std::string_view name;
  RenameRule rule;
};

// Names are matched exactly, capitals included. `None` has no entry, so it cannot be asked for by
// name.
constexpr NamedRule named_rules[] = {
    {"lowercase", RenameRule::LowerCase},
    {"UPPERCASE", RenameRule::UpperCase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
};

// The bytes of non-ASCII characters in UTF-8 fall outside these ranges, so converting byte by byte
// cannot damage them.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char hyphenated(char c) { return c == '_' ? '-' : c; }

std::string each(char (*convert)(char), std::string_view text) {
  std::string result(text);
  for (char& c : result) c = convert(c);
  return result;
}

std::string lower_first(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result.front() = lower(result.front());
  return result;
}

// `foo_bar` gives `FooBar`. Underscores are dropped, so `a_b` and `a__b` both give `AB`.
std::string snake_to_pascal(std::string_view snake) {
  std::string pascal;
  bool capitalize = true;
  for (const char c : snake) {
    if (c != '_') pascal += capitalize ? upper(c) : c;
    capitalize = c == '_';
  }
  return pascal;
}

// Each uppercase character but a leading one gets its own underscore: `VeryTasty` gives
// `very_tasty`, and `HTTPServer` gives `h_t_t_p_server`. Characters are decoded because non-ASCII
// capitals split words too, though `lower` leaves them as they are.
std::string pascal_to_snake(std::string_view pascal) {
  std::string snake;
  while (!pascal.empty()) {
    const char32_t character = utf8::take(pascal);
    if (!snake.empty() && unicode::is_uppercase(character)) snake += '_';
    utf8::append(snake, character);
  }
  return each(lower, snake);
}

}  // namespace

std::optional<RenameRule> from_str(std::string_view name) {
  for (const NamedRule& named : named_rules) {
    if (named.name == name) return named.rule;
  }
  return std::nullopt;
}

std::string UnknownRuleError::message() const {
  std::string known;
  for (const NamedRule& named : named_rules) {
    known.append(known.empty() ? "" : ", ").append(debug_form(named.name));
  }
  return format("unknown rename rule `rename_all = {}`, expected one of {}", debug_form(name),
                known);
}

std::string apply_to_field(RenameRule rule, std::string_view field) {
  switch (rule) {
    case RenameRule::None:
    case RenameRule::LowerCase:
    case RenameRule::SnakeCase:
      return std::string(field);
    case RenameRule::UpperCase:
    case RenameRule::ScreamingSnakeCase:
      return each(upper, field);
    case RenameRule::PascalCase:
      return snake_to_pascal(field);
    case RenameRule::CamelCase:
      // `foo_bar` becomes `FooBar`, then `fooBar`.
      return lower_first(snake_to_pascal(field));
    case RenameRule::KebabCase:
      return each(hyphenated, field);
    case RenameRule::ScreamingKebabCase:
      return each(hyphenated, each(upper, field));
  }
  unreachable();
}

std::string apply_to_variant(RenameRule rule, std::string_view variant) {
  switch (rule) {
    case RenameRule::None:
    case RenameRule::PascalCase:
      return std::string(variant);
    case RenameRule::LowerCase:
      return each(lower, variant);
    case RenameRule::UpperCase:
      return each(upper, variant);
    case RenameRule::CamelCase:
      return lower_first(variant);
    case RenameRule::SnakeCase:
    case RenameRule::ScreamingSnakeCase:
    case RenameRule::KebabCase:
    case RenameRule::ScreamingKebabCase:
      // With `ScreamingKebabCase`, `VeryTasty` becomes `very_tasty`, then `VERY_TASTY`, then
      // `VERY-TASTY`.
      return apply_to_field(rule, pascal_to_snake(variant));
  }
  unreachable();
}

}  // namespace vorlo::case_
