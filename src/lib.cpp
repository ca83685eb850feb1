#include "lib.h"

#include <utility>

#include "de/expand.h"
#include "ser/expand.h"
#include "syntax/error.h"
#include "syntax/parse.h"

namespace vorlo {
namespace {

Tokens derive(Tokens input, Tokens (*expand)(syntax::DeriveInput&)) {
  try {
    syntax::DeriveInput item = syntax::parse_derive_input(std::move(input));
    return expand(item);
  } catch (const syntax::Error& error) {
    return error.to_compile_error();
  }
}

}  // namespace

Tokens derive_serialize(Tokens input) {
  return derive(std::move(input), ser::expand_derive_serialize);
}

Tokens derive_deserialize(Tokens input) {
  return derive(std::move(input), de::expand_derive_deserialize);
}

}  // namespace vorlo
