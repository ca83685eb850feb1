// The unit in which build times are given: how long this file takes to compile.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

std::vector<std::string> sorted_values(const std::map<int, std::string>& map) {
  std::vector<std::string> values;
  for (const auto& entry : map) values.push_back(entry.second);
  std::sort(values.begin(), values.end());
  return values;
}
