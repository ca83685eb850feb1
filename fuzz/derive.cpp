// Feeds text through both derives. An exception, which can only be a bug, ends the run by escaping,
// and so does output that the bridge could not hand over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "hand_over.h"
#include "lib.h"
#include "support/bug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = vorlo::test::try_source({reinterpret_cast<const char*>(data), size});
  if (!input) return 0;
  for (const auto derive : {vorlo::derive_serialize, vorlo::derive_deserialize}) {
    const vorlo::Tokens output = derive(input->tokens, vorlo::test::any_literal);
    if (const auto fault = vorlo::test::hand_over_fault(output, *input)) vorlo::bug(*fault);
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

// Changing bytes seldom gives a pair of delimiters, so every fourth mutation wraps some tokens in
// an invisible group.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
  std::string text(data, data + size);
  std::minstd_rand random(seed);
  const auto input = random() % 4 == 0 ? vorlo::test::try_source(text) : std::nullopt;
  if (!input || input->tokens.empty()) return LLVMFuzzerMutate(data, size, max_size);

  const vorlo::Tokens& tokens = input->tokens;
  const std::size_t first = random() % tokens.size();
  const std::size_t last = std::min(first + random() % 6, tokens.size() - 1);
  const std::size_t begin = input->extent(tokens[first].span).begin;
  const std::size_t end = input->extent(tokens[last].span).end;
  if (end <= size) text.insert(end, "»").insert(begin, "«");
  return text.copy(reinterpret_cast<char*>(data), max_size);
}
