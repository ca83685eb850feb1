#include "de/tuple.h"

#include "de/seq.h"
#include "de/value.h"
#include "de/visitor.h"
#include "de/wrappers.h"
#include "support/bug.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::de::tuple {
namespace {

bool is_newtype_struct(ast::Fields fields, const TupleMode& mode) {
  return mode.kind == TupleMode::Kind::Tuple && fields.size() == 1;
}

std::string description(const Parameters& params, const TupleMode& mode) {
  if (!mode.variant) return format("tuple struct {}", params.type_name());
  return format("tuple variant {}::{}", params.type_name(), mode.variant->text);
}

Tokens read_newtype_field(const ast::Field& field) {
  if (const auto& path = field.attrs.deserialize_with) return call_deserialize_with(*path, {"__e"});
  const Tokens deserialize = deserialize_fn_of(field);
  return QUOTE("@deserialize(__e)?", deserialize);
}

Tokens visit_newtype_method(const Tokens& path, const Parameters& params, const ast::Field& field) {
  const Lifetime de_lifetime = params.de_lifetime();
  const Tokens read = read_newtype_field(field);
  const Tokens value = into_value(params, QUOTE("@path(__field0)", path));
  return QUOTE(R"(
    #[inline]
    fn visit_newtype_struct<__E>(self, __e: __E)
        -> _vorlo::__private229::Result<Self::Value, __E::Error>
    where
        __E: _vorlo::Deserializer<@de_lifetime>,
    {
        let __field0: @ty = @read;
        _vorlo::__private229::Ok(@value)
    }
  )",
               de_lifetime, field.ty, read, value);
}

Tokens dispatch(const Parameters& params, ast::Fields fields, const name::Name& name,
                const TupleMode& mode) {
  const Tokens visitor = visitor_value(params);
  const Tokens len = integer_literal(element_count(fields), "usize");
  if (is_newtype_struct(fields, mode)) {
    return QUOTE(
        "_vorlo::Deserializer::deserialize_newtype_struct(__deserializer, @name, @visitor)", name,
        visitor);
  }
  switch (mode.kind) {
    case TupleMode::Kind::Tuple:
      return QUOTE(
          "_vorlo::Deserializer::deserialize_tuple_struct(__deserializer, @name, @len, @visitor)",
          name, len, visitor);
    case TupleMode::Kind::ExternallyTagged:
      return QUOTE("_vorlo::de::VariantAccess::tuple_variant(__variant, @len, @visitor)", len,
                   visitor);
    case TupleMode::Kind::Untagged:
      return QUOTE("_vorlo::Deserializer::deserialize_tuple(__deserializer, @len, @visitor)", len,
                   visitor);
  }
  unreachable();
}

}  // namespace

fragment::Snippet deserialize(const Parameters& params, ast::Fields fields,
                              const attr::Container& attrs, const TupleMode& mode) {
  const Tokens path = constructor(params, mode.variant);
  const std::string expecting = attrs.expecting.value_or(description(params, mode));
  Tokens methods = expecting_method(expecting);
  if (is_newtype_struct(fields, mode)) {
    methods += visit_newtype_method(path, params, fields.front());
  }
  methods += visit_seq_method(path, params, fields, ast::Shape::Tuple, attrs, expecting);

  Tokens body = define_visitor(params, methods);
  body += dispatch(params, fields, attrs.name.deserialize_name, mode);
  return fragment::Snippet::statements(std::move(body));
}

}  // namespace vorlo::de::tuple
