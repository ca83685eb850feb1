#include "ffi.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlo::ffi {
namespace {

template <class Container>
Slice<typename Container::value_type> lend(const Container& elements) {
  return {elements.data(), elements.size()};
}

template <class Container>
Container copy(Slice<typename Container::value_type> slice) {
  return {slice.data, slice.data + slice.size};
}

}  // namespace

void run(Derive derive, LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept {
  try {
    Tokens item({copy<std::vector<Token>>(input.tokens), copy<std::string>(input.text)});
    const Tokens output = derive(std::move(item), accepts_literal);
    std::vector<LentChunk> chunks;
    for (const Chunk* chunk : output.chunks()) {
      chunks.push_back({lend(chunk->tokens), lend(chunk->text)});
    }
    reply.output(reply.context, lend(chunks));
  } catch (const std::exception& failure) {
    reply.failure(reply.context, lend(std::string_view(failure.what())));
  } catch (...) {
    reply.failure(reply.context, lend(std::string_view("internal error: unknown exception")));
  }
}

void vorlo_derive_serialize(LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept {
  run(derive_serialize, input, accepts_literal, reply);
}

void vorlo_derive_deserialize(LentChunk input, LiteralCheck accepts_literal, Reply reply) noexcept {
  run(derive_deserialize, input, accepts_literal, reply);
}

}  // namespace vorlo::ffi
