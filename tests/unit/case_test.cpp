/*
 * Runs each rename rule over a field name and a variant name from one table. The two columns
 * differ because a field is split at its underscores and a variant at its capitals.
 */
#include "internals/case.h"

#include <gtest/gtest.h>

namespace vorlo::test {
namespace {

// Case changes are ASCII only, so `Ü` stays as it is. `XMLV2Beta_A` gets an underscore before each
// capital but the first and keeps its own, hence the double one in `x_m_l_v2_beta__a`.
TEST(RenameRule, ConvertsFieldsAndVariants) {
  const struct {
    std::string_view rule, field, renamed_field, variant, renamed_variant;
  } cases[] = {
      {"lowercase", "Mixed_Case", "Mixed_Case", "ÜberId", "Überid"},
      {"UPPERCASE", "user_ïd", "USER_ïD", "UserId", "USERID"},
      {"PascalCase", "_x1_y__z_", "X1YZ", "User_Id", "User_Id"},
      {"camelCase", "_user_id", "userId", "UserId", "userId"},
      {"camelCase", "é_b", "éB", "Über", "Über"},
      {"camelCase", "__", "", "", ""},
      {"snake_case", "user_id", "user_id", "XMLV2Beta_A", "x_m_l_v2_beta__a"},
      {"snake_case", "größe", "größe", "ÜberÄbñǅ", "Über_Äbñǅ"},
      {"SCREAMING_SNAKE_CASE", "user_id", "USER_ID", "UserId", "USER_ID"},
      {"kebab-case", "Mixed_Case", "Mixed-Case", "A_B", "a--b"},
      {"SCREAMING-KEBAB-CASE", "user_id", "USER-ID", "UserId", "USER-ID"},
  };
  for (const auto& c : cases) {
    const case_::RenameRule rule = case_::from_str(c.rule).value();
    EXPECT_EQ(case_::apply_to_field(rule, c.field), c.renamed_field) << c.rule;
    EXPECT_EQ(case_::apply_to_variant(rule, c.variant), c.renamed_variant) << c.rule;
  }
}

}  // namespace
}  // namespace vorlo::test
