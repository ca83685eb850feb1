// The library runs inside other people's compilers and editors, and must never take them down.
#include <gtest/gtest.h>

#include <thread>

#include "ffi.h"
#include "internals/ctxt.h"
#include "lib.h"
#include "render.h"
#include "support/format.h"

namespace vorlo::test {
namespace {

// `open` and `close`, `depth` times each, around `core`.
struct Nest {
  std::string_view open, core, close;

  // Depth 2 of `a::B<`, `Self`, `>` gives `a::B<a::B<Self>>`; with an empty `close`, as for `&`,
  // it gives `&&Self`.
  std::string operator()(std::size_t depth) const {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += core;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
  }
};

constexpr Nest nested_types[] = {
    {"&", "Self", ""},
    {"(", "T", ")"},
    {"a::B<", "Self", ">"},
    {"<", "T", ">::A"},
    {"fn() -> ", "T", ""},
    {"Box<dyn Fn(", "T", ")>"},
    {"A<B: ", "C", ">"},
    {"[u8; f::<", "T", ">()]"},
    {"[u8; 1 + (0 as ", "u8", ")]"},
    {"for<T: ", "A", "> A"},
    {"[u8; || return 1 as ", "u8", "]"},
};

// A rejected item still yields tokens, so rejection is read from the first of them, a
// `compile_error`.
bool is_rejected(const std::string& item) {
  return derive_deserialize(source(item).tokens, any_literal).spelling(0) == "compile_error";
}

TEST(Nesting, WorksAtAnyReasonableDepth) {
  for (const Nest& nest : nested_types) {
    EXPECT_FALSE(is_rejected(format("struct S<T>({});", nest(128)))) << nest.open;
    // The nest goes unescaped into a string literal here, so entries of `nested_types` must hold
    // no quotes or backslashes.
    EXPECT_FALSE(is_rejected(format(R"(#[vorlo(from = "{}")] struct S;)", nest(128)))) << nest.open;
  }
}

TEST(Nesting, IsAnErrorAtAbsurdDepth) {
  for (const Nest& nest : nested_types) {
    EXPECT_TRUE(is_rejected(format("struct S({});", nest(5'000)))) << nest.open;
  }
  EXPECT_TRUE(is_rejected(format("struct S({});", Nest{"«", "T", "»"}(5'000))));
}

// These we could pass on, but the compiler could not take them.
TEST(Nesting, IsAnErrorAtAbsurdLengthInAString) {
  for (const Nest& nest :
       {Nest{"1 + ", "1", ""}, Nest{"", "a", "::a::<A, B>"}, Nest{"{", "1", "}"}}) {
    EXPECT_TRUE(is_rejected(format(R"(#[vorlo(from = "[u8; {}]")] struct S;)", nest(20'000))));
  }
}

TEST(Nesting, IsNotWhatAChainOfOperatorsIs) {
  // Twice the depth rejected above, yet accepted: the operands stand side by side, and each
  // `-a.b()` ends before the next `|`.
  EXPECT_FALSE(is_rejected(format("enum E { A = {} }", Nest{"-a.b() | ", "1", ""}(10'000))));
}

TEST(Boundary, TurnsABugIntoAFailure) {
  // `cx` goes out of scope without being asked for its errors, which is the bug this test provokes
  // on purpose.
  const auto forgets_to_check = [](Tokens tokens, LiteralCheck accepts_literal) {
    const ctxt::Ctxt cx(accepts_literal);
    return tokens;
  };
  std::string failure;
  ffi::run(
      forgets_to_check, {}, any_literal,
      {.context = &failure,
       .output = [](void*, ffi::Slice<ffi::LentChunk>) { ADD_FAILURE() << "there is no output"; },
       .failure =
           [](void* context, ffi::Slice<char> message) {
             // The slice carries its own length, so the copy needs no terminating null.
             static_cast<std::string*>(context)->assign(message.data, message.size);
           }});
  EXPECT_EQ(failure, "forgot to check for errors");
}

// The threads race to be the first to use each template.
TEST(Threads, ShareNothing) {
  const Tokens item = source(R"(
    #[vorlo(tag = "t", content = "c")]
    enum E<T> { A, B(Box<Self>, T), C { #[vorlo(flatten, with = "m")] a: T } }
  )")
                          .tokens;
  const auto expand = [&] {
    return flat(derive_serialize(item, any_literal)) + flat(derive_deserialize(item, any_literal));
  };
  // Sized up front so that no element moves while the threads hold references, and each thread
  // writes to a string of its own.
  std::vector<std::string> outputs(8);
  {
    // The `jthread` destructors join at the end of this block, so the outputs are complete before
    // they are read below.
    std::vector<std::jthread> threads;
    for (std::string& output : outputs) threads.emplace_back([&] { output = expand(); });
  }
  // The result to compare with is computed after the join; an earlier call would use the templates
  // before the threads could race for them.
  for (const std::string& output : outputs) EXPECT_EQ(output, expand());
}

}  // namespace
}  // namespace vorlo::test
