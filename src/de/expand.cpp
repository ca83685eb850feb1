#include "de/expand.h"

#include "codegen/construct.h"
#include "codegen/frame.h"
#include "codegen/front_end.h"
#include "de/enum_.h"
#include "de/identifier.h"
#include "de/missing.h"
#include "de/preconditions.h"
#include "de/struct_.h"
#include "de/tuple.h"
#include "de/unit.h"
#include "de/value.h"
#include "de/visitor.h"
#include "tokens/quote.h"

namespace vorlo::de {
namespace {

using fragment::Snippet;

Tokens transparent_member(const ast::Field& field) {
  const attr::Default& default_ = field.attrs.default_;
  if (field.attrs.transparent) return QUOTE("__transparent");
  if (default_.kind == attr::Default::Kind::Path) return call_default(default_.path);
  if (default_.is_none()) return QUOTE("_vorlo::__private229::PhantomData");
  return QUOTE("_vorlo::__private229::Default::default()");
}

Snippet transparent_body(const Parameters& params, const ast::Data& data) {
  const ast::Field& field = data.transparent_field();
  const Tokens deserialize = field.attrs.deserialize_with
                                 ? to_tokens(*field.attrs.deserialize_with)
                                 : QUOTE_AT(field.span(), "_vorlo::Deserialize::deserialize");
  const Tokens value =
      construct(to_tokens(params.this_value), ast::Shape::Struct, data.fields, transparent_member);
  return Snippet::statements(QUOTE(
      "_vorlo::__private229::Result::map(@deserialize(__deserializer), |__transparent| @value)",
      deserialize, value));
}

Snippet from_body(const TokenRange& type) {
  return Snippet::statements(QUOTE(R"(
    _vorlo::__private229::Result::map(
        <@type as _vorlo::Deserialize>::deserialize(__deserializer),
        _vorlo::__private229::From::from
    )
  )",
                                   type));
}

Snippet try_from_body(const TokenRange& type) {
  return Snippet::statements(QUOTE(R"(
    _vorlo::__private229::Result::and_then(
        <@type as _vorlo::Deserialize>::deserialize(__deserializer),
        |v| _vorlo::__private229::TryFrom::try_from(v).map_err(_vorlo::de::Error::custom)
    )
  )",
                                   type));
}

Snippet select_body(const ast::Container& container, const Parameters& params) {
  const attr::Container& attrs = container.attrs;
  const ast::Data& data = container.data;
  if (attrs.transparent) return transparent_body(params, data);
  if (attrs.from) return from_body(*attrs.from);
  if (attrs.try_from) return try_from_body(*attrs.try_from);
  if (attrs.identifier != attr::IdentifierKind::None) {
    return identifier::deserialize_custom(params, data.variants, attrs);
  }
  if (data.is_enum()) return enum_::deserialize(params, data.variants, attrs);
  if (data.shape == ast::Shape::Unit) return unit::deserialize(params, attrs);
  if (data.shape == ast::Shape::Struct) {
    return struct_::deserialize(params, data.fields, attrs, {struct_::StructMode::Kind::Struct});
  }
  return tuple::deserialize(params, data.fields, attrs, {tuple::TupleMode::Kind::Tuple});
}

Tokens result_type(const ast::Container& container, const Parameters& params) {
  if (!container.attrs.remote) return QUOTE("Self");
  const Tokens type_generics = syntax::type_generics(params.generics);
  return QUOTE("@remote @type_generics", container.attrs.remote, type_generics);
}

}  // namespace

Tokens expand_derive_deserialize(syntax::DeriveInput& input, LiteralCheck accepts_literal) {
  const ast::Container container =
      checked_model(input, accepts_literal, DeriveKind::Deserialize, check_preconditions);
  const Parameters params = Parameters::of(container);
  const Lifetime de_lifetime = params.de_lifetime();
  const Tokens body = frame::function_body(container, {select_body(container, params)});
  const Tokens function = deserialize_fn({}, result_type(container, params), de_lifetime, body);
  return frame::derived_impl(container, params.generics, to_tokens(DeImplGenerics{params}),
                             QUOTE("_vorlo::Deserialize<@de_lifetime>", de_lifetime), function);
}

}  // namespace vorlo::de
