// The C boundary. bridge/abi.rs declares the same from the other side.
//
// No ownership crosses it: each side lends the other its memory for the length of one call.
#pragma once

#include <cstddef>

#include "tokens/tokens.h"

namespace vorlo::ffi {

struct Text {
  const char* data;
  std::size_t size;
};

// The two halves of a `Tokens`.
struct Stream {
  const Token* tokens;
  std::size_t token_count;
  Text text;
};

// Exactly one of the two functions is called, once, with `context`. Neither may unwind.
struct Reply {
  void* context;
  void (*output)(void* context, Stream tokens);
  void (*failure)(void* context, Text message);
};

// Runs `derive`. Whatever it throws becomes the failure.
void run(Tokens (*derive)(Tokens), Stream input, Reply reply) noexcept;

extern "C" {
void vorlo_derive_serialize(Stream input, Reply reply) noexcept;
void vorlo_derive_deserialize(Stream input, Reply reply) noexcept;
}

}  // namespace vorlo::ffi
