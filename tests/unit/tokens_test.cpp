/*
 * Checks the way from source text to tokens and back. Lexed text is compared with one space
 * between tokens, so a wrong split shows as a wrong gap; literals are decoded to their values, and
 * values spelled out as literals. Templates are filled and printed with the place of each token,
 * and their faults are checked at compile time, where a mismatch stops the build.
 */
#include <gtest/gtest.h>

#include "render.h"
#include "tokens/lexer.h"
#include "tokens/quote.h"
#include "tokens/unescape.h"

namespace vorlo::test {
namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view input;
  std::string_view expected;
};

TEST(Lexer, SplitsTextAsTheCompilerDoes) {
  const Case cases[] = {
      {"r#type größe 名前 _ _x", "r#type größe 名前 _ _x"},
      {"&'a 'b' 'static 'r#fn '_' '\\'' 'é'", "& 'a 'b' 'static 'r#fn '_' '\\'' 'é'"},
      {"1..2 1.max 1. 1.5e-3f32 0xEu8 0b1_0 1_km", "1 .. 2 1 . max 1. 1.5e-3f32 0xEu8 0b1_0 1_km"},
      {R"(b'\xff' b"\x80"x c"é" r#"a"b"# br"\" cr"a")",
       R"(b'\xff' b"\x80"x c"é" r#"a"b"# br"\" cr"a")"},
      {"a/* b /* c */ */+// d\n//// e\n/**/-/***/", "a + -"},
      {"/// \"a\"\n/*!b*/", R"(# [ doc = " \"a\"" ] # ! [ doc = "b" ])"},
      {"a: :b::c\u2028({[]})", "a : : b :: c ( { [ ] } )"},
  };
  for (const Case& c : cases) {
    // A failed lex becomes empty tokens, which match no case, so it is reported with its input
    // instead of throwing.
    EXPECT_EQ(flat(lex(c.input, Span::CallSite).value_or(Tokens())), c.expected) << c.input;
  }
}

// The `sv` on `a\0` keeps the null byte; without it the text would end at `a`, which lexes. `\x80`
// is refused in a plain string though the test above accepts it in a byte string.
TEST(Lexer, RejectsWhatTheCompilerRejects) {
  const std::string_view cases[] = {"(",
                                    ")",
                                    "(]",
                                    "/* a",
                                    "\\",
                                    "`",
                                    "€",
                                    "🦀",
                                    "\xff",
                                    "a\0"sv,
                                    "r#self",
                                    "r#_",
                                    "r#",
                                    "r#1",
                                    "k#a",
                                    "f\"a\"",
                                    "'",
                                    "''",
                                    "'ab'",
                                    "'1a",
                                    "'\n'",
                                    "c'a'",
                                    "b'é'",
                                    "\"a",
                                    "\"\r\"",
                                    "\"a\"_",
                                    "r#\"a\"",
                                    "b\"é\"",
                                    R"("\q")",
                                    R"("\x80")",
                                    R"("\x4")",
                                    R"("\u{}")",
                                    R"("\u{_1}")",
                                    R"("\u{d800}")",
                                    R"("\u{110000}")",
                                    R"("\u{0000001}")",
                                    R"(b"\u{1}")",
                                    R"(c"\0")",
                                    "0x",
                                    "0b2",
                                    "0o8",
                                    "1e",
                                    "1e+",
                                    "0x1.0",
                                    "0b1e1"};
  for (const std::string_view text : cases) EXPECT_FALSE(lex(text, Span::CallSite)) << text;
}

TEST(Literals, AreUnescaped) {
  const Case cases[] = {
      {R"("\n\r\t\\\0\'\"\x41")", "\n\r\t\\\0'\"A"sv},
      {R"("\u{e9}\u{1_F6_00}"suffix)", "é😀"},
      {"\"a\\\n \t\n b\"", "ab"},
      {R"(r##"\n"#"##)", R"(\n"#)"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_quoted_literal(c.input).value().value, c.expected);
}

// The expected spellings are those of `Literal::string`, `Literal::byte_string` and `{:?}`.
TEST(Literals, AreEscaped) {
  const std::string_view text = "\0\x01\x7f'\"\\\n\r\t é\u0301\u00a0\u200b😀"sv;
  EXPECT_EQ(debug_form(text), R"("\0\u{1}\u{7f}'\"\\\n\r\t é\u{301}\u{a0}\u{200b}😀")");
  // Ten one-byte characters and the two bytes of `é` make 12, so the cut does not split a
  // character.
  EXPECT_EQ(flat(byte_string_literal(text.substr(0, 12))), R"(b"\0\x01\x7f'\"\\\n\r\t \xc3\xa9")");
}

TEST(Quote, FillsHolesAndPlacesOnlyItsOwnTokens) {
  const Source input = source("here a(b)");
  Tokens value;
  value.append(input.tokens, 1, 4);
  const struct {
    std::string text = "x";
    std::optional<Tokens> absent;
  } parts;
  const Tokens quoted = QUOTE_AT(input.tokens[0].span, "f(v @ [&@value], @text @absent)", value,
                                 parts.text, parts.absent);
  // Tokens written in the template carry 1:1, the span of `here`, while `a(b)` keeps its own. The
  // empty optional adds nothing, and the `@` before `[` names no hole, so it is output as it is.
  EXPECT_EQ(pretty(quoted, input), "‹f(v @[& @1:1›‹a(b)›‹], @1:1› \"x\"‹) @1:1›\n");
}

using quote::Fault;
using quote::find_fault;
// A hole is named after the last member of its argument: `f().a` fills `@a` and `p->b` fills `@b`,
// but `p.a` does not fill `@p`.
static_assert(find_fault("@b(x @ [@a])", "f().a, p->b") == Fault::None);
static_assert(find_fault("@a @ab", "a") == Fault::UnknownHole);
static_assert(find_fault("@p", "p.a") == Fault::UnknownHole);
static_assert(find_fault("@a", "a, b") == Fault::UnusedArgument);
static_assert(find_fault("{(})", "") == Fault::UnbalancedDelimiter);
static_assert(find_fault("{", "") == Fault::UnbalancedDelimiter);

}  // namespace
}  // namespace vorlo::test
