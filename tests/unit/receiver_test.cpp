/*
 * Checks how `Self` in a derive input is replaced by the name and parameters of the type being
 * defined. Type text is wrapped in a struct, parsed, rewritten in place and printed back, and the
 * cases compare those spellings. The last test rewrites a whole enum and prints source positions
 * too.
 */
#include "internals/receiver.h"

#include <gtest/gtest.h>

#include "render.h"
#include "support/format.h"
#include "syntax/parse.h"

namespace vorlo::test {
namespace {

syntax::DeriveInput rewritten(const Source& input) {
  syntax::DeriveInput item = syntax::parse_derive_input(input.tokens);
  receiver::replace_receiver(item);
  return item;
}

// The bound and the default on `T` must not be carried along: `Self` becomes `S<'a, T>`, not
// `S<'a, T: Tr = u8>`.
std::string rewritten_type(std::string_view type) {
  const Source input = source(format("struct S<'a, T: Tr = u8>({});", type));
  return flat(to_tokens(rewritten(input).fields.list.at(0).ty));
}

TEST(Receiver, SpellsOutSelfInTypes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Option<Box<Self>>", "Option<Box<S<'a, T>>>"},
      {"Self::A<Self>::B", "<S<'a, T>>::A<S<'a, T>>::B"},
      {"<Self as Tr<Self>>::A", "<S<'a, T> as Tr<S<'a, T>>>::A"},
      {"Self<u8>", "S::<'a, T>"},
      {"(&[Self], *const «(Self)»)", "(&[S<'a, T>], *const «(S<'a, T>)»)"},
      {"fn(x: Self) -> Self", "fn(x: S<'a, T>) -> S<'a, T>"},
      {"dyn Fn(Self) + Tr<A = Self>", "dyn Fn(S<'a, T>) + Tr<A = S<'a, T>>"},
      {"[u8; -(Self::N + 1) * «1 + 1»]", "[u8; -(<S<'a, T>>::N + 1) * (1 + 1)]"},
      {"[u8; Self(Self).0[f::<Self>()] as Self]",
       "[u8; S::<'a, T>(S::<'a, T>).0[f::<S<'a, T>>()] as S<'a, T>]"},
  };
  for (const auto& [type, expected] : cases) EXPECT_EQ(rewritten_type(type), flat(expected));
}

TEST(Receiver, LeavesOpaqueSyntaxAlone) {
  for (const std::string_view type :
       {"m!(Self)", "::Self", "Tr<A: Tr<Self>, {Self::N}>", "[u8; Self::A.len()]",
        "[u8; {Self::N}]", "[u8; *&Self::N]", "[u8; (Self::N,).0]", "[u8; Self { n: 1 }.n]",
        "[u8; «Self::N»]"}) {
    EXPECT_EQ(rewritten_type(type), flat(type));
  }
}

TEST(Receiver, RewritesBoundsAndPlacesTheTypeAtSelf) {
  const Source input =
      source("enum E<T: Eq<Self> = Self> where Self: Tr { A([u8; Self::N]) = Self::N }");
  // The rewritten bounds carry the columns of the `Self` they replace, 14 and 34, and the array
  // length gets 52, while the default `= Self` and the discriminant `= Self::N` stay as written.
  EXPECT_EQ(pretty(to_tokens(rewritten(input).tokens), input),
            "‹enum E<T: Eq<›‹E<T> @1:14›‹> = Self> where› ‹E<T> @1:34›‹: Tr {\n"
            "  A([u8;›‹<E<T>> @1:52›‹::N]) = Self::N\n"
            "}›\n");
}

}  // namespace
}  // namespace vorlo::test
