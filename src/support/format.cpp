#include "support/format.h"

namespace vorlo {

std::string fill_pattern(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  std::string result;
  for (const std::string_view text : texts) {
    const std::size_t placeholder = pattern.find("{}");
    result.append(pattern.substr(0, placeholder)).append(text);
    pattern.remove_prefix(placeholder + 2);
  }
  result.append(pattern);
  return result;
}

std::string decimal(std::size_t number) { return std::to_string(number); }

}  // namespace vorlo
