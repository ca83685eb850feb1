// Generated code, written as Rust text with named holes:
//
//   QUOTE("@callee(&@self_binding.@member)", callee, params.self_binding, field.member)
//
// A hole takes its name from the last identifier of its argument, and is filled through
// `print_tokens`. An unknown hole, an unused argument or an unbalanced delimiter fails the build.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "tokens/literal.h"
#include "tokens/template_check.h"
#include "tokens/tokens.h"

// The template's own tokens stand at the call site.
#define QUOTE(text, ...) QUOTE_AT(::vorlo::Span::CallSite, text, __VA_ARGS__)

// The template's own tokens stand at `span`. What fills the holes keeps its spans.
#define QUOTE_AT(span, text, ...) QUOTE_TEMPLATE(text, #__VA_ARGS__).fill(span, {__VA_ARGS__})

#define QUOTE_TEMPLATE(text, argument_names)                                          \
  []() -> const ::vorlo::quote::Template& {                                           \
    using ::vorlo::quote::Fault;                                                      \
    constexpr Fault fault = ::vorlo::quote::find_fault(text, argument_names);         \
    static_assert(fault != Fault::UnknownHole, "a hole has no argument");             \
    static_assert(fault != Fault::UnusedArgument, "an argument has no hole");         \
    static_assert(fault != Fault::UnbalancedDelimiter, "a delimiter has no partner"); \
    static const ::vorlo::quote::Template lexed(text, argument_names);                \
    return lexed;                                                                     \
  }()

namespace vorlo {

// An absent piece prints nothing.
template <class Piece>
void print_tokens(const std::optional<Piece>& piece, Tokens& out) {
  if (piece) print_tokens(*piece, out);
}

// What `piece` gives for each of `items`, end to end.
template <class Items, class Piece>
Tokens concat(const Items& items, const Piece& piece) {
  Tokens out;
  for (const auto& item : items) print_tokens(piece(item), out);
  return out;
}

// Appends `piece` to a list, after `separator` unless one of the two is empty.
void push_separated(Tokens& list, std::string_view separator, const Tokens& piece);

// What `piece` gives for each of `items`, with `separator` between.
template <class Items, class Piece>
Tokens join(const Items& items, std::string_view separator, const Piece& piece) {
  Tokens out;
  for (const auto& item : items) push_separated(out, separator, to_tokens(piece(item)));
  return out;
}

// What `piece` gives for each of `items`, with `terminator` after every one.
template <class Items, class Piece>
Tokens terminate_each(const Items& items, std::string_view terminator, const Piece& piece) {
  Tokens out = join(items, terminator, piece);
  if (!out.empty()) out.push_operator(terminator);
  return out;
}

namespace quote {

// A reference to anything printable, so that one function can fill every template.
class Argument {
 public:
  template <class Piece>
  Argument(const Piece& piece) : piece_(&piece), print_(&print_as<Piece>) {}

  void print(Tokens& out) const { print_(piece_, out); }

 private:
  template <class Piece>
  static void print_as(const void* piece, Tokens& out) {
    print_tokens(*static_cast<const Piece*>(piece), out);
  }

  const void* piece_;
  void (*print_)(const void*, Tokens&);
};

// Lexed on first use and never changed after, so threads can share it.
class Template {
 public:
  Template(const char* text, const char* argument_names);
  ~Template();

  Tokens fill(Span span, std::initializer_list<Argument> arguments) const;

 private:
  struct Part;

  static std::vector<Part> split(const Tokens& lexed, std::size_t begin, std::size_t end,
                                 const char* argument_names);
  static void fill(const std::vector<Part>& parts, Span span, const Argument* arguments,
                   Tokens& out);

  std::vector<Part> parts_;
};

}  // namespace quote
}  // namespace vorlo
