#include "ffi.h"

#include <exception>
#include <string_view>

#include "lib.h"

namespace vorlo::ffi {
namespace {

Text lend(std::string_view text) { return {text.data(), text.size()}; }

}  // namespace

void run(Tokens (*derive)(Tokens), Stream input, Reply reply) noexcept {
  try {
    const Tokens output =
        derive(Tokens({input.tokens, input.token_count}, {input.text.data, input.text.size}));
    reply.output(reply.context, {output.all().data(), output.size(), lend(output.text())});
  } catch (const std::exception& failure) {
    reply.failure(reply.context, lend(failure.what()));
  } catch (...) {
    reply.failure(reply.context, lend("internal error: unknown exception"));
  }
}

void vorlo_derive_serialize(Stream input, Reply reply) noexcept {
  run(derive_serialize, input, reply);
}

void vorlo_derive_deserialize(Stream input, Reply reply) noexcept {
  run(derive_deserialize, input, reply);
}

}  // namespace vorlo::ffi
