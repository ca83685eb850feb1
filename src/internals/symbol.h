// The words that attributes are made of.
#pragma once

#include <string_view>

#include "syntax/meta.h"

namespace vorlo::symbol {

// A type of its own rather than a bare string, so that the comparison below applies to these
// constants and not to any text. It holds a view, so the text must outlive it; the literals below
// last for the whole program.
struct Symbol {
  std::string_view text;
};

// Lets callers write `path == symbol::rename`. The text decides, not the name of the C++ constant.
inline bool operator==(const TokenRange& path, Symbol symbol) {
  return syntax::path_is(path, symbol.text);
}

// Kept in alphabetical order of the constants' names.
inline constexpr Symbol alias{"alias"};
inline constexpr Symbol borrow{"borrow"};
inline constexpr Symbol bound{"bound"};
inline constexpr Symbol content{"content"};
inline constexpr Symbol crate{"crate"};
// `default` is a C++ keyword, hence the underscore, which is not part of the text.
inline constexpr Symbol default_{"default"};
inline constexpr Symbol deny_unknown_fields{"deny_unknown_fields"};
inline constexpr Symbol deserialize{"deserialize"};
inline constexpr Symbol deserialize_with{"deserialize_with"};
inline constexpr Symbol expecting{"expecting"};
inline constexpr Symbol field_identifier{"field_identifier"};
inline constexpr Symbol flatten{"flatten"};
inline constexpr Symbol from{"from"};
inline constexpr Symbol getter{"getter"};
inline constexpr Symbol into{"into"};
inline constexpr Symbol non_exhaustive{"non_exhaustive"};
inline constexpr Symbol other{"other"};
inline constexpr Symbol packed{"packed"};
// The raw spelling differs in its text, so it needs a constant besides `vorlo`.
inline constexpr Symbol raw_vorlo{"r#vorlo"};  // the same attribute, to the compiler
inline constexpr Symbol remote{"remote"};
inline constexpr Symbol rename{"rename"};
inline constexpr Symbol rename_all{"rename_all"};
inline constexpr Symbol rename_all_fields{"rename_all_fields"};
// Rust's own attribute, as in `#[repr(packed)]`.
inline constexpr Symbol repr{"repr"};
inline constexpr Symbol serialize{"serialize"};
inline constexpr Symbol serialize_with{"serialize_with"};
inline constexpr Symbol skip{"skip"};
inline constexpr Symbol skip_deserializing{"skip_deserializing"};
inline constexpr Symbol skip_serializing{"skip_serializing"};
inline constexpr Symbol skip_serializing_if{"skip_serializing_if"};
inline constexpr Symbol tag{"tag"};
inline constexpr Symbol transparent{"transparent"};
inline constexpr Symbol try_from{"try_from"};
inline constexpr Symbol untagged{"untagged"};
inline constexpr Symbol variant_identifier{"variant_identifier"};
inline constexpr Symbol vorlo{"vorlo"};
inline constexpr Symbol with{"with"};

}  // namespace vorlo::symbol
