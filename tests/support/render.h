// Tokens as text, for people to read and tests to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source.h"

namespace vorlo::test {

std::string_view opener(Delimiter delimiter);
std::string_view closer(Delimiter delimiter);

// One line with a space between any two tokens: equal for equal tokens, however they were spaced.
std::string flat(const Tokens& tokens);
inline std::string flat(std::string_view text) { return flat(source(text).tokens); }

// Indented code that shows every span. Plain tokens stand at the call site, `‹tokens›` are the
// user's own, and `‹tokens @2:5›` were placed at line 2, column 5 of `input`.
std::string pretty(const Tokens& tokens, const Source& input);

// A line for each `compile_error!` in `output`: carets that underline it in the one line of
// `input`, then the message.
std::vector<std::string> underlined_errors(const Tokens& output, const Source& input);

}  // namespace vorlo::test
