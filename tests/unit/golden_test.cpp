// Compares what the derives do with the files in tests/errors and tests/expansions. With BLESS=1 in
// the environment it rewrites the files instead; read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hand_over.h"
#include "lib.h"
#include "render.h"

namespace vorlo::test {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

void expect_file(const fs::path& path, const std::string& actual) {
  if (std::getenv("BLESS") != nullptr) std::ofstream(path) << actual;
  EXPECT_EQ(read(path), actual) << path;
}

Tokens expand(Derive derive, const Source& input) {
  Tokens output = derive(input.tokens, any_literal);
  EXPECT_EQ(hand_over_fault(output, input), std::nullopt) << input.text;
  return output;
}

// Where the two derives disagree, each line says whose it is.
std::string errors_of(const std::string& item) {
  const Source input = source(item);
  const auto ser = underlined_errors(expand(derive_serialize, input), input);
  const auto de = underlined_errors(expand(derive_deserialize, input), input);
  std::string text;
  for (const std::string& line : ser) text += line + (ser == de ? "\n" : " [Serialize]\n");
  if (ser == de) return text;
  for (const std::string& line : de) text += line + " [Deserialize]\n";
  return text;
}

// An item is one line, and the lines under it are its errors. An item with none is accepted.
TEST(Golden, Errors) {
  for (const fs::path& path : fs::directory_iterator(ROOT "/tests/errors")) {
    std::istringstream lines(read(path));
    std::string actual;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(' ') || line.starts_with('^') || line.starts_with("(at")) continue;
      actual += line + '\n';
      if (!line.empty() && !line.starts_with("//")) actual += errors_of(line);
    }
    expect_file(path, actual);
  }
}

// An item, a blank line, and its expansion by the derive that the file's name starts with.
TEST(Golden, Expansions) {
  for (const fs::path& path : fs::directory_iterator(ROOT "/tests/expansions")) {
    const std::string text = read(path);
    const Source input = source(text.substr(0, text.find("\n\n")));
    const bool is_ser = path.filename().string().starts_with("ser_");
    const Tokens output = expand(is_ser ? derive_serialize : derive_deserialize, input);
    expect_file(path, input.text + "\n\n" + pretty(output, input));
  }
}

}  // namespace
}  // namespace vorlo::test
