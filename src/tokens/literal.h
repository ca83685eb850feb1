// Making literal tokens, spelled as the compiler itself would spell them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tokens/tokens.h"

namespace vorlo {

// `text` in double quotes with escapes: both its string literal and Rust's debug form of it.
std::string debug_form(std::string_view text);

Tokens string_literal(std::string_view text, Span span = Span::CallSite);
Tokens byte_string_literal(std::string_view bytes);
Tokens integer_literal(std::size_t value, std::string_view suffix = {});

// A text in generated code is a string literal.
void print_tokens(std::string_view text, Tokens& out);

}  // namespace vorlo
