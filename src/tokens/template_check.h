// What the C++ compiler checks of every template in a `QUOTE`.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlo::quote {

// Plain pointers and loops: this code is interpreted hundreds of times in every user's build.

constexpr bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

constexpr const char* name_end(const char* name) {
  while (is_name_character(*name)) ++name;
  return name;
}

// Which of the comma-separated `arguments` ends in the name that starts at `name`; -1 if none does.
constexpr int argument_index(const char* arguments, const char* name) {
  int index = 0;
  for (const char* start = arguments; *start != '\0';) {
    const char* end = name_end(start);
    if (end != start && (*end == ',' || *end == '\0')) {
      const char* wanted = name;
      for (; start != end && *start == *wanted; ++start) ++wanted;
      if (start == end && !is_name_character(*wanted)) return index;
    }
    if (*end == ',') ++index;
    start = *end == '\0' ? end : end + 1;
  }
  return -1;
}

constexpr int argument_count(const char* arguments) {
  int count = *arguments == '\0' ? 0 : 1;
  for (; *arguments != '\0'; ++arguments) count += *arguments == ',' ? 1 : 0;
  return count;
}

enum class Fault { None, UnknownHole, UnusedArgument, UnbalancedDelimiter };

consteval Fault find_fault(const char* text, const char* arguments) {
  char closers[32] = {};
  std::size_t depth = 0;
  std::uint64_t used = 0;
  for (; *text != '\0'; ++text) {
    switch (*text) {
      case '(':
        closers[depth++] = ')';
        break;
      case '[':
        closers[depth++] = ']';
        break;
      case '{':
        closers[depth++] = '}';
        break;
      case ')':
      case ']':
      case '}':
        if (depth == 0 || closers[--depth] != *text) return Fault::UnbalancedDelimiter;
        break;
      case '@':
        while (text[1] == ' ') ++text;
        if (is_name_character(text[1])) {
          const int index = argument_index(arguments, text + 1);
          if (index < 0) return Fault::UnknownHole;
          used |= std::uint64_t{1} << index;
        }
        break;
      default:
        break;
    }
  }
  if (depth != 0) return Fault::UnbalancedDelimiter;
  const std::uint64_t all = (std::uint64_t{1} << argument_count(arguments)) - 1;
  return used == all ? Fault::None : Fault::UnusedArgument;
}

}  // namespace vorlo::quote
