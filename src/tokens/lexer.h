#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tokens/tokens.h"

namespace vorlo {

// Splits Rust text into tokens that all carry `span`. Nothing if the compiler's own lexer would
// reject the text in every edition.
std::optional<Tokens> lex(std::string_view source, Span span);

// Asks the compiler whether it takes a literal that `lex` gave. That depends on the edition of the
// user's crate, which a macro is not told: C strings exist only since 2021.
using LiteralCheck = bool (*)(const char* spelling, std::size_t size);

}  // namespace vorlo
