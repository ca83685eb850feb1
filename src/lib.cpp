/*
 * Takes both derives through one path: parse the tokens into an item, then pass it to the expander
 * given as a function pointer.
 */
#include "lib.h"

#include <utility>

#include "de/expand.h"
#include "ser/expand.h"
#include "syntax/error.h"
#include "syntax/parse.h"

namespace vorlo {
namespace {

Tokens derive(Tokens input, LiteralCheck accepts_literal,
              Tokens (*expand)(syntax::DeriveInput&, LiteralCheck)) {
  // Covers parsing as well as expansion, so a `syntax::Error` from either step comes back as
  // tokens.
  try {
    syntax::DeriveInput item = syntax::parse_derive_input(std::move(input));
    return expand(item, accepts_literal);
  } catch (const syntax::Error& error) {
    return error.to_compile_error();
  }
}

}  // namespace

Tokens derive_serialize(Tokens input, LiteralCheck accepts_literal) {
  return derive(std::move(input), accepts_literal, ser::expand_derive_serialize);
}

Tokens derive_deserialize(Tokens input, LiteralCheck accepts_literal) {
  return derive(std::move(input), accepts_literal, de::expand_derive_deserialize);
}

}  // namespace vorlo
