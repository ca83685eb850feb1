#pragma once

#include <cstdint>

namespace vorlo {

// A place in the user's source. Only the bridge knows what the number stands for.
enum class Span : std::uint32_t { CallSite = 0 };

// The extent of a node. Stable Rust cannot join spans, so both ends are kept: an error covers
// them both, and a generated token placed at the node takes the first.
struct SpanRange {
  Span first = Span::CallSite;
  Span last = Span::CallSite;
};

}  // namespace vorlo
