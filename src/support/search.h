// Questions about a whole list. `std::ranges` has these too, at a price in every user's build.
#pragma once

#include <cstddef>

namespace vorlo {

template <class Items, class Test>
std::size_t count_if(const Items& items, const Test& test) {
  std::size_t count = 0;
  for (const auto& item : items) count += test(item) ? 1 : 0;
  return count;
}

template <class Items, class Test>
bool any_of(const Items& items, const Test& test) {
  return count_if(items, test) > 0;
}

}  // namespace vorlo
