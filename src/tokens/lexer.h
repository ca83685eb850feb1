#pragma once

#include <optional>
#include <string_view>

#include "tokens/tokens.h"

namespace vorlo {

// Splits Rust text into tokens that all carry `span`. Nothing if the compiler's own lexer would
// reject the text, so whatever this returns the bridge can hand over.
std::optional<Tokens> lex(std::string_view source, Span span);

}  // namespace vorlo
