// Reading fields by position.
#pragma once

#include <cstddef>
#include <string>

#include "de/parameters.h"

namespace vorlo::de {

// How many elements a sequence of these fields has.
std::size_t element_count(ast::Fields fields);

// The method `visit_seq`, which reads `fields` in order and gives them to `path` in the form of
// `shape`. `expecting` says what is being read.
Tokens visit_seq_method(const Tokens& path, const Parameters& params, ast::Fields fields,
                        ast::Shape shape, const attr::Container& attrs,
                        const std::string& expecting);

}  // namespace vorlo::de
