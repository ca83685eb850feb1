/*
 * Builds the names for both directions from what the attributes gave, and prints a name as a
 * literal.
 */
#include "internals/name.h"

#include "tokens/literal.h"

namespace vorlo::name {

void print_tokens(const Name& name, Tokens& out) { out += string_literal(name.value, name.span); }

// `source_name` fills a missing side, and the flags keep that apart from an explicit rename to the
// same text. Repeated aliases collapse, as the set compares values.
MultiName MultiName::from_attrs(const Name& source_name, const std::optional<Name>& serialize,
                                const std::optional<Name>& deserialize,
                                const std::vector<Name>& aliases) {
  return {.serialize_name = serialize.value_or(source_name),
          .serialize_explicit = serialize.has_value(),
          .deserialize_name = deserialize.value_or(source_name),
          .deserialize_explicit = deserialize.has_value(),
          .aliases = {aliases.begin(), aliases.end()}};
}

}  // namespace vorlo::name
