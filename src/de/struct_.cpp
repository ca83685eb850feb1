#include "de/struct_.h"

#include <vector>

#include "codegen/field_i.h"
#include "de/identifier.h"
#include "de/seq.h"
#include "de/struct_map.h"
#include "de/value.h"
#include "de/visitor.h"
#include "support/search.h"
#include "tokens/quote.h"

namespace vorlo::de::struct_ {
namespace {

using Mode = StructMode::Kind;

std::vector<FieldWithAliases> kept_fields(ast::Fields fields) {
  std::vector<FieldWithAliases> kept;
  for (const ast::Field& field : fields) {
    if (is_kept(field)) kept.push_back({field_i(field.member.index), field.attrs.name.aliases});
  }
  return kept;
}

// A key that names no field is kept for the flattened ones, rejected, or ignored.
Tokens field_enum(FieldsWithAliases kept, const attr::Container& attrs, bool has_flatten) {
  identifier::Identifiers keys{.kind = attr::IdentifierKind::Field, .known = kept};
  if (has_flatten) {
    keys.catch_all = QUOTE("_vorlo::__private229::Ok(__Field::__other(__value))");
    keys.collect_other = true;
    return identifier::deserialize_generated(
        keys, QUOTE("__other(_vorlo::__private229::de::Content<'de>),"));
  }
  if (attrs.deny_unknown_fields) return identifier::deserialize_generated(keys);
  keys.catch_all = QUOTE("_vorlo::__private229::Ok(__Field::__ignore)");
  return identifier::deserialize_generated(keys, QUOTE("__ignore,"));
}

std::string description(const Parameters& params, const StructMode& mode) {
  if (!mode.variant) return format("struct {}", params.type_name());
  return format("struct variant {}::{}", params.type_name(), mode.variant->text);
}

Tokens visitor_methods(const Parameters& params, ast::Fields fields, const attr::Container& attrs,
                       const StructMode& mode, bool has_flatten) {
  const Tokens path = constructor(params, mode.variant);
  const std::string expecting = attrs.expecting.value_or(description(params, mode));
  Tokens methods = expecting_method(expecting);
  // Untagged, a sequence is left to the tuple variants.
  if (mode.kind != Mode::Untagged && !has_flatten) {
    methods += visit_seq_method(path, params, fields, ast::Shape::Struct, attrs, expecting);
  }
  const Tokens visit_map = access_method(params, {"visit_map"}, QUOTE("mut __map"), {"MapAccess"},
                                         deserialize_map(path, params, fields, attrs, has_flatten));
  return QUOTE("@methods #[inline] @visit_map", methods, visit_map);
}

Tokens as_map(const Tokens& visitor) {
  return QUOTE("_vorlo::Deserializer::deserialize_map(__deserializer, @visitor)", visitor);
}

Tokens dispatch(const Parameters& params, const name::Name& name, Mode mode, bool has_flatten) {
  const Tokens visitor = visitor_value(params);
  if (mode == Mode::Struct) {
    if (has_flatten) return as_map(visitor);
    return QUOTE(
        "_vorlo::Deserializer::deserialize_struct(__deserializer, @name, FIELDS, @visitor)", name,
        visitor);
  }
  if (mode != Mode::ExternallyTagged) {
    return QUOTE("_vorlo::Deserializer::deserialize_any(__deserializer, @visitor)", visitor);
  }
  if (!has_flatten) {
    return QUOTE("_vorlo::de::VariantAccess::struct_variant(__variant, FIELDS, @visitor)", visitor);
  }
  // It was written as a newtype variant that holds a map.
  const Tokens visitor_is_seed = seed_impl(params, {"__Visitor"}, as_map(QUOTE("self")));
  return QUOTE(R"(
    @visitor_is_seed
    _vorlo::de::VariantAccess::newtype_variant_seed(__variant, @visitor)
  )",
               visitor_is_seed, visitor);
}

}  // namespace

fragment::Snippet deserialize(const Parameters& params, ast::Fields fields,
                              const attr::Container& attrs, const StructMode& mode) {
  const bool has_flatten = any_of(fields, is_flattened);
  const std::vector<FieldWithAliases> kept = kept_fields(fields);

  Tokens body = field_enum(kept, attrs, has_flatten);
  body += define_visitor(params, visitor_methods(params, fields, attrs, mode, has_flatten));
  if (!has_flatten) body += identifier::known_names_const(attr::IdentifierKind::Field, kept);
  body += dispatch(params, attrs.name.deserialize_name, mode.kind, has_flatten);
  return fragment::Snippet::statements(std::move(body));
}

}  // namespace vorlo::de::struct_
