#include "support/unicode.h"

#include <algorithm>
#include <span>

namespace vorlo::unicode {
namespace {

#include "support/unicode_tables.inc"

// A table lists, in order, the characters at which its property switches on and off.
bool has_property(std::span<const char32_t> table, char32_t character) {
  const auto switches = std::upper_bound(table.begin(), table.end(), character) - table.begin();
  return switches % 2 == 1;
}

}  // namespace

bool is_identifier_start(char32_t character) {
  return character == '_' || has_property(xid_start_table, character);
}

bool is_identifier_continue(char32_t character) {
  return has_property(xid_continue_table, character);
}

bool is_uppercase(char32_t character) { return has_property(uppercase_table, character); }

bool needs_escape(char32_t character) { return has_property(escaped_table, character); }

}  // namespace vorlo::unicode
