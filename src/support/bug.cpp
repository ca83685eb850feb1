#include "support/bug.h"

#include <stdexcept>
#include <string>

namespace vorlo {

void bug(std::string_view message) { throw std::logic_error(std::string(message)); }

void unreachable(std::string_view reason) {
  std::string message = "internal error: entered unreachable code";
  if (!reason.empty()) message.append(": ").append(reason);
  bug(message);
}

}  // namespace vorlo
