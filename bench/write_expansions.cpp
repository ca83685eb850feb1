// Reads items, one to a line, and writes the text of their expansions for ready_text.rs to find.
#include <fstream>
#include <iostream>
#include <string>

#include "lib.h"
#include "render.h"
#include "syntax/parse.h"

int main() {
  using vorlo::test::any_literal;
  for (std::string line; std::getline(std::cin, line);) {
    const vorlo::Tokens item = vorlo::test::source(line).tokens;
    const std::string name = vorlo::syntax::parse_derive_input(item).ident.text;
    std::ofstream(name + ".ser") << vorlo::test::flat(vorlo::derive_serialize(item, any_literal));
    std::ofstream(name + ".de") << vorlo::test::flat(vorlo::derive_deserialize(item, any_literal));
  }
}
