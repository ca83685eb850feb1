#include "syntax/error.h"

#include <utility>

#include "tokens/quote.h"

namespace vorlo::syntax {

Error::Error(SpanRange range, std::string message) {
  entries_.push_back({range, std::move(message)});
}

void Error::combine(const Error& later) {
  for (const Entry& entry : later.entries_) entries_.push_back(entry);
}

// The compiler underlines the whole invocation, so its two ends take the two ends of the range.
// The macro is named without a path because `::core` does not resolve in 2015 crates.
Tokens Error::to_compile_error() const {
  return concat(entries_, [](const Entry& entry) {
    const Tokens message = string_literal(entry.message, entry.range.last);
    const Tokens body = QUOTE_AT(entry.range.last, "{ @message }", message);
    return QUOTE_AT(entry.range.first, "compile_error! @body", body);
  });
}

}  // namespace vorlo::syntax
