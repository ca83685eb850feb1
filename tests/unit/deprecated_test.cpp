/*
 * Checks for which items `allow_deprecated` returns any tokens.
 */
#include "codegen/deprecated.h"

#include <gtest/gtest.h>

#include "source.h"
#include "syntax/parse.h"

namespace vorlo::test {
namespace {

// A `deprecated` on a variant counts, but one on a field does not. Within `allow`, the name must
// stand alone as a path, and a `reason` may only come last.
TEST(Deprecation, IsAllowedWhereTheItemDealsWithIt) {
  const std::pair<std::string_view, bool> cases[] = {
      {R"(enum E { A, #[deprecated = "a"] B })", true},
      {R"(#[allow(a::b, «deprecated», reason = "a")] struct S;)", true},
      {R"(#[allow(reason = "a", deprecated)] struct S;)", false},
      {"#[allow(clippy::deprecated)] #[warn(deprecated)] #[allow] struct S;", false},
      {"struct S(#[deprecated] u8);", false},
  };
  for (const auto& [item, is_allowed] : cases) {
    const syntax::DeriveInput input = syntax::parse_derive_input(source(item).tokens);
    EXPECT_EQ(!deprecated::allow_deprecated(input).empty(), is_allowed) << item;
  }
}

}  // namespace
}  // namespace vorlo::test
