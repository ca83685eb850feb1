// What the tagged representations share: reading which variant it is.
#pragma once

#include "codegen/fragment.h"
#include "internals/ast.h"
#include "tokens/quote.h"

namespace vorlo::de::enum_ {

struct VariantEnum {
  Tokens variants_const;   // `VARIANTS`
  Tokens identifier_enum;  // `__Field`, with a variant for each one that is not skipped
};

VariantEnum prepare_enum_variant_enum(ast::Variants variants);

// `__Field::__field0`
Tokens tag_of(const ast::Variant& variant);

// What `piece` makes of each variant that is not skipped.
template <class Piece>
Tokens for_each_deserialized(ast::Variants variants, const Piece& piece) {
  return concat(variants, [&](const ast::Variant& variant) {
    return variant.attrs.skip_deserializing ? Tokens() : piece(variant);
  });
}

// `__Field::__field0 => body` for each of those.
template <class BodyOf>
Tokens tag_arms(ast::Variants variants, const BodyOf& body_of) {
  return for_each_deserialized(variants, [&](const ast::Variant& variant) {
    const Tokens tag = tag_of(variant);
    const fragment::Match body{body_of(variant)};
    return QUOTE("@tag => @body", tag, body);
  });
}

}  // namespace vorlo::de::enum_
