#pragma once

#include <string>
#include <vector>

#include "tokens/tokens.h"

namespace vorlo::syntax {

// One or more mistakes of the user's, each at its tokens. Thrown to abandon what is being read;
// whoever catches it records it, drops it, or turns it into compile errors.
class Error {
 public:
  Error(SpanRange range, std::string message);

  const std::string& first_message() const { return entries_.front().message; }

  // Appends the entries of `later`.
  void combine(const Error& later);

  // One `compile_error!` for each entry, in order.
  Tokens to_compile_error() const;

 private:
  struct Entry {
    SpanRange range;
    std::string message;
  };

  std::vector<Entry> entries_;
};

}  // namespace vorlo::syntax
