// The C boundary. bridge/abi.rs declares the same from the other side.
//
// No ownership crosses it: each side lends the other its memory for the length of one call.
#pragma once

#include <cstddef>

#include "lib.h"

namespace vorlo::ffi {

template <class Element>
struct Slice {
  const Element* data;
  std::size_t size;
};

struct LentChunk {
  Slice<Token> tokens;
  Slice<char> text;
};

// Exactly one of the two functions is called, once, with `context`. Neither may unwind.
struct Reply {
  void* context;
  void (*output)(void* context, Slice<LentChunk> chunks);
  void (*failure)(void* context, Slice<char> message);
};

// Runs `derive`. Whatever it throws becomes the failure. `accepts_literal` may not unwind.
void run(Derive derive, LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept;

extern "C" {
void vorlo_derive_serialize(LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept;
void vorlo_derive_deserialize(LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept;
}

}  // namespace vorlo::ffi
