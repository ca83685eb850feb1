// The names under which items, variants and fields appear in serialized data.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tokens/tokens.h"

namespace vorlo::name {

// Prints as a string literal at the `rename` or the identifier that the name came from.
struct Name {
  std::string value;
  Span span = Span::CallSite;

  bool operator<(const Name& other) const { return value < other.value; }
};

void print_tokens(const Name& name, Tokens& out);

struct MultiName {
  Name serialize_name;
  bool serialize_explicit = false;  // given by `rename`, so rename rules leave it alone
  Name deserialize_name;
  bool deserialize_explicit = false;
  // Accepted when deserializing. Once the rename rules have run, this includes `deserialize_name`.
  std::set<Name> aliases;

  static MultiName from_attrs(const Name& source_name, const std::optional<Name>& serialize,
                              const std::optional<Name>& deserialize,
                              const std::vector<Name>& aliases = {});
};

}  // namespace vorlo::name
