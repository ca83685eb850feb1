#include "de/enum_variants.h"

#include <vector>

#include "codegen/field_i.h"
#include "de/identifier.h"

namespace vorlo::de::enum_ {

VariantEnum prepare_enum_variant_enum(ast::Variants variants) {
  std::vector<FieldWithAliases> known;
  std::optional<Tokens> catch_all;
  for (const ast::Variant& variant : variants) {
    if (variant.attrs.skip_deserializing) continue;
    known.push_back({field_i(variant.index), variant.attrs.name.aliases});
    if (variant.attrs.other) {  // only the last one can be
      const Tokens tag = tag_of(variant);
      catch_all = QUOTE("_vorlo::__private229::Ok(@tag)", tag);
    }
  }
  constexpr attr::IdentifierKind kind = attr::IdentifierKind::Variant;
  return {
      identifier::known_names_const(kind, known),
      identifier::deserialize_generated({.kind = kind, .known = known, .catch_all = catch_all})};
}

Tokens tag_of(const ast::Variant& variant) {
  const Ident name = field_i(variant.index);
  return QUOTE("__Field::@name", name);
}

}  // namespace vorlo::de::enum_
