#pragma once

#include <optional>
#include <string>

#include "source.h"

namespace vorlo::test {

// Why the bridge could not give `output` to the compiler as it is; nothing if it could.
std::optional<std::string> hand_over_fault(const Tokens& output, const Source& input);

}  // namespace vorlo::test
