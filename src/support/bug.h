// Broken invariants: our own mistakes, as opposed to the user's (see syntax/error.h).
#pragma once

#include <string_view>

namespace vorlo {

// Abandons the derive call. The compiler reports `message` as the derive's panic.
[[noreturn]] void bug(std::string_view message);

// A `bug` for a case that an earlier phase has ruled out.
[[noreturn]] void unreachable(std::string_view reason = {});

}  // namespace vorlo
