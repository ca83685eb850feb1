// Messages with `{}` placeholders, counted when the C++ is built.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/bug.h"

namespace vorlo {

template <std::size_t Placeholders>
struct Pattern {
  consteval Pattern(const char* pattern) : text(pattern) {
    std::size_t found = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i - 1] == '{' && text[i] == '}') ++found;
    }
    if (found != Placeholders) bug("the placeholders do not match the arguments");
  }

  std::string_view text;
};

std::string fill_pattern(std::string_view pattern, std::initializer_list<std::string_view> texts);

// `pattern` with each `{}` replaced by the next of `texts`.
template <class... Texts>
std::string format(Pattern<sizeof...(Texts)> pattern, const Texts&... texts) {
  return fill_pattern(pattern.text, {std::string_view(texts)...});
}

std::string decimal(std::size_t number);

}  // namespace vorlo
