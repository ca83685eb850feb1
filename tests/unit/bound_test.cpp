// Inferred bounds and borrowed lifetimes, as they show in the generics of the impl.
#include <gtest/gtest.h>

#include "codegen/bound.h"
#include "codegen/front_end.h"
#include "de/parameters.h"
#include "render.h"
#include "ser/parameters.h"
#include "support/format.h"
#include "syntax/parse.h"

namespace vorlo::test {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

// Takes the text through lexer, parser and model to the parameters of one derive. Text that does
// not lex throws in `source`, and every literal is accepted.
template <class Parameters>
Parameters parameters_of(std::string_view text) {
  syntax::DeriveInput item = syntax::parse_derive_input(source(text).tokens);
  return Parameters::of(
      checked_model(item, any_literal, DeriveKind::Serialize, [](auto&, auto&) {}));
}

// With the runtime's paths shortened.
template <class Parameters>
std::string where_clause_of(std::string_view text) {
  std::string clause = flat(syntax::where_clause(parameters_of<Parameters>(text).generics));
  for (const std::string_view prefix : {"_vorlo :: ", "__private229 :: "}) {
    // Repeats until no prefix is left, as a clause can name several traits. The prefixes have
    // spaces round `::` because `flat` puts them there.
    while (clause.find(prefix) != std::string::npos) {
      clause.erase(clause.find(prefix), prefix.size());
    }
  }
  return clause;
}

// Inferred bounds follow the order of the parameters, not of the fields, and a parameter used
// twice is listed once. A field of type `T::A` gets a bound on that path instead, once per field,
// after those. The fifth row holds uses that call for no bound, such as macro arguments and array
// lengths. In the last, a field's own bound replaces what would be inferred from it, so `U` gets
// only `A`.
TEST(Bounds, FollowFromTheTypesOfFields) {
  const Case cases[] = {
      {"Vec<U>, &'a [(T, T); 4]", "where T: Serialize, U: Serialize"},
      {"fn(T) -> *const U", "where T: Serialize, U: Serialize"},
      {"Box<dyn Fn() -> T + Tr<A = U>>", "where T: Serialize, U: Serialize"},
      {"«T::A», <U as Tr>::A, T::A", "where U: Serialize, T::A: Serialize, T::A: Serialize"},
      {"a::PhantomData<T>, m!(T), Vec<T::A>, ::T, <X>::T, [u8; T::N], X<A: Tr<T>>", ""},
      {R"(#[vorlo(skip)] T, #[vorlo(serialize_with = "f")] U)", ""},
      {R"(T, #[vorlo(bound = "U: A,")] U)", "where U: A, T: Serialize"},
  };
  for (const auto& [fields, expected] : cases) {
    EXPECT_EQ(where_clause_of<ser::Parameters>(format("struct S<'a, T, U>({});", fields)),
              flat(expected));
  }
}

// The first row shows the whole order: the item's where clause, bounds from attributes, the
// container's `Default`, then `Deserialize` and `Default` for parameters. In the second, bounds go
// from field to variant to container, and the container's bound turns inference off, so the
// defaulted `T` adds nothing. In the third, only the skipped field needs a `Default`, not the
// skipped variant.
TEST(Bounds, AreListedInAFixedOrder) {
  const Case cases[] = {
      {R"(#[vorlo(default)] struct S<'a, T = u8, U> where T: A {
            #[vorlo(default)] t: T, #[vorlo(bound(deserialize = "U: B"))] u: U })",
       "where T: A, U: B, S<'a, T, U>: Default, T: Deserialize<'de>, T: Default"},
      {R"(#[vorlo(bound = "T: A")] enum E<T> {
            #[vorlo(bound = "T: B")] V(#[vorlo(bound = "T: C")] T), W(#[vorlo(default)] T) })",
       "where T: C, T: B, T: A"},
      {R"(enum E<T, U, V> { #[vorlo(skip)] A(T), #[vorlo(with = "m")] B(U), C(#[vorlo(skip)] V) })",
       "where V: Default"},
      {"#[vorlo(default)] struct S { a: u8 }", "where S<>: Default"},
      {"struct S<T>(T, &'static str);", "where T: Deserialize<'static>"},
  };
  for (const auto& [item, expected] : cases) {
    EXPECT_EQ(where_clause_of<de::Parameters>(item), flat(expected));
  }
}

// A `+ 'b` written straight after `&dyn B` would belong to the return type and not to `F`, so such
// a bound is wrapped first. Inside `Fn(&dyn B)` the parentheses already keep it apart.
TEST(Bounds, GetParenthesesOnlyIfTheyWouldTakeTheLifetime) {
  const Case cases[] = {
      {"A + Fn() -> &dyn B", "A + (Fn() -> &dyn B) +"},
      {"for<'a> Fn() -> fn() -> *const dyn B", "(for<'a> Fn() -> fn() -> *const dyn B) +"},
      {"(Fn() -> &dyn B)", "(Fn() -> &dyn B) +"},
      {"Fn(&dyn B)", "Fn(&dyn B) +"},
      {"Fn() -> fn(&dyn B)", "Fn() -> fn(&dyn B) +"},
      {"Fn() -> &(dyn B) +", "Fn() -> &(dyn B) +"},
  };
  for (const auto& [bounds, expected] : cases) {
    const auto item = syntax::parse_derive_input(source(format("struct S<F: {}>;", bounds)).tokens);
    const auto generics = bound::with_lifetime_bound(item.generics, Lifetime{{"b"}});
    // Each expected text ends in `+`, to which the lifetime is added here. A bound list that
    // already ends in one, as in the last row, must not get a second.
    EXPECT_EQ(flat(syntax::impl_generics(generics)), flat(format("<'b, F: {} 'b>", expected)));
  }
}

// References to `str` and `[u8]`, also in an `Option`, borrow without being asked, and their
// lifetimes are listed in order, once each. The second row holds near misses, such as `&mut` and a
// nested `Option`. With `borrow`, lifetimes are found even in macro arguments, but not in function
// pointers, trait objects or `Fn(...)` arguments, and a list in the attribute narrows them to
// those named. A borrowed `'static` leaves no `'de` to declare.
TEST(Borrowing, FollowsFromTypesAndAttributes) {
  const Case cases[] = {
      {"&'b str, a::Option<«&'a [«u8»]»>, &'b str<>", "<'de: 'a + 'b>"},
      {"&'a mut str, &'a (str), &'a [u8; 4], &'a ::str, Option<Option<&'a str>>", "<'de>"},
      {"Cow<'a, str>, #[vorlo(skip)] &'static str", "<'de>"},
      {"#[vorlo(borrow)] (<&'a T>::A<'b, X = [&'c T]>, m!('d, (&«'e»)))",
       "<'de: 'a + 'b + 'c + 'd + 'e>"},
      {"#[vorlo(borrow)] X<'a, fn(&'b T), dyn Tr<'c> + 'd, Fn(&'e T)>", "<'de: 'a>"},
      {R"(#[vorlo(borrow = "'b +")] X<'a, 'b>)", "<'de: 'b>"},
      {"&'a str, &'static str", ""},
  };
  for (const auto& [fields, expected] : cases) {
    // The item is only parsed, never compiled, so its lifetimes need no declaration.
    const auto params = parameters_of<de::Parameters>(format("struct S({});", fields));
    EXPECT_EQ(flat(to_tokens(de::DeImplGenerics{params})), flat(expected)) << fields;
  }
}

}  // namespace
}  // namespace vorlo::test
