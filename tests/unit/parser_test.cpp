/*
 * Parses items and puts them together again from the parsed pieces, so that the result can be
 * compared with the input as flat text. Both sides go through the same lexer and spacing, which
 * leaves only real differences in tokens. Further tests look at the two things flat text cannot
 * show: which spans the generics keep and which kind a type was given.
 */
#include <gtest/gtest.h>

#include "render.h"
#include "support/format.h"
#include "syntax/parse.h"
#include "tokens/quote.h"

namespace vorlo::test {
namespace {

using syntax::DeriveInput;
using syntax::Type;

Tokens print_fields(const syntax::Fields& fields) {
  const Tokens list =
      join(fields.list, ",", [](const syntax::Field& field) { return field.tokens; });
  if (fields.kind == syntax::Fields::Kind::Unit) return {};
  return fields.kind == syntax::Fields::Kind::Named ? QUOTE("{@list}", list)
                                                    : QUOTE("(@list)", list);
}

// As in an impl, but with each default after its parameter's bounds or type.
Tokens declared_generics(syntax::Generics generics) {
  for (syntax::GenericParam& param : generics.params) {
    const bool is_const = param.kind == syntax::GenericParam::Kind::Const;
    TokenRange& last = is_const ? param.const_type : param.bounds.tokens;
    last = TokenRange(QUOTE("@last @default_", last, param.default_));
  }
  return syntax::impl_generics(generics);
}

// Puts the item together from its pieces, so that a piece cut at the wrong token shows.
Tokens print_item(const DeriveInput& item) {
  const Tokens attrs = concat(item.attrs, [](const syntax::Attribute& attribute) {
    return QUOTE("#[@path @rest]", attribute.path, attribute.rest);
  });
  const Tokens generics = declared_generics(item.generics);
  const Tokens head = QUOTE("@attrs @visibility @keyword @ident @generics", attrs, item.visibility,
                            item.keyword, item.ident, generics);
  const Tokens where_clause = syntax::where_clause(item.generics);
  const Tokens fields = print_fields(item.fields);
  if (item.kind == DeriveInput::Kind::Enum) {
    const Tokens variants =
        join(item.variants, ",", [](const syntax::Variant& variant) { return variant.tokens; });
    return QUOTE("@head @where_clause {@variants}", head, where_clause, variants);
  }
  // Named fields follow the where clause, while tuple and unit structs have it after the fields
  // and end in a semicolon.
  if (item.fields.kind == syntax::Fields::Kind::Named) {
    return QUOTE("@head @where_clause @fields", head, where_clause, fields);
  }
  return QUOTE("@head @fields @where_clause;", head, fields, where_clause);
}

std::string reprinted(std::string_view text) {
  return flat(print_item(syntax::parse_derive_input(source(text).tokens)));
}

// Each row aims at places where a piece is easily cut wrong. `pub (A, B)` is a public tuple but
// `pub(crate) C` a restricted field, and `>>=` has to close two lists before a default starts. In
// the enums, a variant must not end at a comma inside `f::<u8, u8>()` or between the parameters of
// a closure, though `a < b` and `1 << 2` open no list. Keywords such as `dyn` and `union` also
// serve as names.
TEST(Parser, PrintsAwkwardItemsBackUnchanged) {
  const std::string_view items[] = {
      R"(#[doc = concat!("a", 1 << 2)] #[::a::b(c)] #[unsafe(x)] pub(in a::b) struct r#S;)",
      "pub struct S(pub (A, B), pub(crate) C, pub (crate::D), pub(self) (E), #[a] pub ());",
      "struct S<'a, 'b: 'a + 'static +, #[a] T: ?Sized + 'a + (for<'c> Tr<'c>) = u8,>(T);",
      "struct S<T: Into<Vec<u8>>= Vec<Vec<u8>>, const N: usize = {1 > 2}, const M: i8 = -1>;",
      "struct S<T>(T) where for<'a> &'a T: Tr<A = u8, B<'a>: Tr + 'a, N = 1>, 'a: 'b, T:,;",
      "struct S<F> where F: Fn(u8) -> u8 + Send, <F as Tr>::A: Tr { f: <<F>::A as Tr<u8>>::B }",
      R"(struct S(for<'a> unsafe extern "C" fn(#[a] x: &'a u8, _: a::B, ...) -> !, fn(_));)",
      "struct S(Box<dyn for<'a> Fn(&'a u8) + 'static>, &(dyn A + B), impl A + use<'a, T>);",
      "struct S(Box<A + Send>, Box<'a + A>, Box<(A) + B>, Box<for<'a> A<'a>>, Fn::(A));",
      "struct S(&&'a mut *const [(u8,); 2], m![a, b], $crate::A::<u8>, A<true, 'x', {N}, -1>);",
      "struct dyn { async: dyn, try: dyn<u8>, union: dyn::A, gen: await }",
      "union U<T> where T: Copy { a: T, pub b: u8 }",
      "enum E { A = f::<u8, u8>(), B = 1 << 2, C = <T as Tr<A, B>>::N, D(u8) = x as u8 | 1, F {} }",
      "enum E { A = (|a, b: M<A, B>| a < b)(1, 2) as isize, B = |a, b| -> u8 { a }, C = a > b }",
      "enum E { A = if let 0..=1 | 2 = x { 1 } else if y { 2 } else { 3 }, B = S { a: 1 }.a }",
      "enum E { A = match x { _ => 1 } + 'a: loop { break 'a 1 } + unsafe { 1 } + const { 1 } }",
      "enum E { A = [1; 2][0].m::<A, B>(..)?.0.1, B = *&raw const x, C = (1..).start, D = m!(,) }",
      "enum E { A = for x in 0..2 { }, B = while a { }, C = async move { }, D = return, F = #[a] 1 "
      "}",
      "struct S<T: «a::Tr<u8>» + «'a»>(&«'a» «u8», «m»!(), extern «\"C\"» fn(), Box<«A» + B>);",
      "struct S<const N: i8 = «-1»>([u8; «1 + 1»], [u8; 2 * «N»], A<«{1}», «N»>, [u8; "
      "«f<u8>»::N]);",
      "enum E { A = «1 + 1», B = if «a» «{1}» else «{2}», C = «S» { a: 1 }.a, D = «m»!() }",
  };
  for (const std::string_view item : items) EXPECT_EQ(reprinted(item), flat(item));
}

// An invisible group around an attribute, a lifetime or a visibility is simply dropped. Where
// dropping it would change the meaning, it becomes parentheses: `2 * «1 + 2»` has to stay a
// product of 2 and 3, not turn into 2 + 2. A group that fills its place alone, as in `Box<«dyn A +
// Send»>`, is kept. Among bounds, only one whose return type would swallow the next `+` is
// wrapped, so the last needs nothing.
TEST(Parser, KeepsTheMeaningOfMacroVariables) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"#[«a(b)»] «» struct S<«'a»>(«pub(crate)» A, «» B);",
       "#[a(b)] struct S<'a>(pub(crate) A, B);"},
      {"struct S([u8; 2 * «1 + «3 - 1» * 2»]);", "struct S([u8; 2 * (1 + (3 - 1) * 2)]);"},
      {"struct S(&'a «dyn A + Send», *mut ««A + B»»);",
       "struct S(&'a (dyn A + Send), *mut («A + B»));"},
      {"struct S(Box<«dyn A + Send»>);", "struct S(Box<«dyn A + Send»>);"},
      {"struct S<F: Fn() -> «&dyn A» + Send>;", "struct S<F: Fn() -> (&dyn A) + Send>;"},
      {"struct S<F: «Fn() -> &dyn A» + «Fn() -> A» + «Fn() -> &dyn A»>;",
       "struct S<F: (Fn() -> &dyn A) + «Fn() -> A» + «Fn() -> &dyn A»>;"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(reprinted(input), flat(expected));
}

// A single pair of marks round the generics means that every token in them, brackets and commas
// too, still points at the user's text. Only the `::` of the turbofish stands at the call site.
TEST(Parser, KeepsTheSpansOfGenerics) {
  const Source input = source("struct S<T: A = B, 'a: 'b, const N: usize = 1> where T: C, T: D;");
  const syntax::Generics generics = syntax::parse_derive_input(input.tokens).generics;
  // The lifetime comes first although the input has it second, and the defaults are gone.
  EXPECT_EQ(pretty(syntax::impl_generics(generics), input), "‹<'a: 'b, T: A, const N: usize>›\n");
  EXPECT_EQ(pretty(syntax::turbofish(generics), input), "::‹<'a, T, N>›\n");
  // The line break is the printer's, which breaks after a comma outside brackets; the commas above
  // are within `<...>`.
  EXPECT_EQ(pretty(syntax::where_clause(generics), input), "‹where T: C,\nT: D›\n");
}

// Pairs that differ by little: a comma makes `(A,)` a tuple, and a path after a group makes the
// whole a path. A lone `dyn` is a name, while `A + B` is a trait object even without the keyword.
// After `for<'a>`, the next token decides between a function pointer and a trait object.
TEST(Parser, TellsSimilarTypesApart) {
  const std::pair<std::string_view, Type::Kind> cases[] = {
      {"(A)", Type::Kind::Parenthesized},
      {"(A,)", Type::Kind::Tuple},
      {"«A»", Type::Kind::Group},
      {"«A»::B", Type::Kind::Path},
      {"[A]", Type::Kind::Slice},
      {"[A; 1]", Type::Kind::Array},
      {"dyn", Type::Kind::Path},
      {"dyn A", Type::Kind::TraitObject},
      {"A + B", Type::Kind::TraitObject},
      {"a::b!()", Type::Kind::Macro},
      {"for<'a> A", Type::Kind::TraitObject},
      {"for<'a> fn()", Type::Kind::BareFunction},
  };
  for (const auto& [type, kind] : cases) {
    const DeriveInput item =
        syntax::parse_derive_input(source(format("struct S({});", type)).tokens);
    // `at` throws if the parser found no field, so an empty list cannot pass unnoticed.
    EXPECT_EQ(item.fields.list.at(0).ty.kind, kind) << type;
  }
}

}  // namespace
}  // namespace vorlo::test
