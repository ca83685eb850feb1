// Character properties as the Rust compiler knows them, whatever the locale.
#pragma once

namespace vorlo::unicode {

bool is_identifier_start(char32_t character);
bool is_identifier_continue(char32_t character);
bool is_uppercase(char32_t character);

// Whether Rust's debug form writes the character as an escape: it is unprintable, or it would
// combine with the character before it.
bool needs_escape(char32_t character);

}  // namespace vorlo::unicode
