#include "de/visitor.h"

#include "tokens/quote.h"

namespace vorlo::de {
namespace {

Tokens with_value_type(const Parameters& params, const Tokens& methods) {
  const Tokens value_type = params.value_type();
  return QUOTE("type Value = @value_type; @methods", value_type, methods);
}

}  // namespace

Tokens helper_struct(const Parameters& params, const Ident& name, const Tokens& fields,
                     const Ident& marker) {
  const SplitGenerics split = split_generics(params);
  const Lifetime de_lifetime = params.de_lifetime();
  return QUOTE(R"(
    #[doc(hidden)]
    struct @name @de_impl_generics @where_clause {
        @fields
        @marker: _vorlo::__private229::PhantomData<@this_type @type_generics>,
        lifetime: _vorlo::__private229::PhantomData<&@de_lifetime ()>,
    }
  )",
               name, split.de_impl_generics, split.where_clause, fields, marker, params.this_type,
               split.type_generics, de_lifetime);
}

Tokens helper_impl(const Parameters& params, const Tokens& trait, const Ident& name,
                   const Tokens& items) {
  const SplitGenerics split = split_generics(params);
  const Lifetime de_lifetime = params.de_lifetime();
  return QUOTE(R"(
    #[automatically_derived]
    impl @de_impl_generics @trait<@de_lifetime> for @name @de_type_generics @where_clause {
        @items
    }
  )",
               split.de_impl_generics, trait, de_lifetime, name, split.de_type_generics,
               split.where_clause, items);
}

Tokens define_visitor(const Parameters& params, const Tokens& methods, const Ident& name) {
  Tokens items = helper_struct(params, name);
  items +=
      helper_impl(params, QUOTE("_vorlo::de::Visitor"), name, with_value_type(params, methods));
  return items;
}

Tokens visitor_value(const Parameters& params, const Ident& name) {
  const Tokens value_type = params.value_type();
  return QUOTE(R"(
    @name {
        marker: _vorlo::__private229::PhantomData::<@value_type>,
        lifetime: _vorlo::__private229::PhantomData,
    }
  )",
               name, value_type);
}

Tokens seed_impl(const Parameters& params, const Ident& name, const Tokens& body) {
  const Tokens deserialize =
      deserialize_fn(QUOTE("self,"), QUOTE("Self::Value"), params.de_lifetime(), body);
  return helper_impl(params, QUOTE("_vorlo::de::DeserializeSeed"), name,
                     with_value_type(params, deserialize));
}

Tokens deserialize_fn(const Tokens& receiver, const Tokens& value_type, const Lifetime& de_lifetime,
                      const Tokens& body) {
  return QUOTE(R"(
    fn deserialize<__D>(@receiver __deserializer: __D)
        -> _vorlo::__private229::Result<@value_type, __D::Error>
    where
        __D: _vorlo::Deserializer<@de_lifetime>,
    {
        @body
    }
  )",
               receiver, value_type, de_lifetime, body);
}

Tokens expecting_method(std::string_view text) {
  return QUOTE(R"(
    fn expecting(&self, __formatter: &mut _vorlo::__private229::Formatter)
        -> _vorlo::__private229::fmt::Result
    {
        _vorlo::__private229::Formatter::write_str(__formatter, @text)
    }
  )",
               text);
}

Tokens access_method(const Parameters& params, const Ident& method, const Tokens& binding,
                     const Ident& access, const Tokens& body) {
  const Lifetime de_lifetime = params.de_lifetime();
  return QUOTE(R"(
    fn @method<__A>(self, @binding: __A) -> _vorlo::__private229::Result<Self::Value, __A::Error>
    where
        __A: _vorlo::de::@access<@de_lifetime>,
    {
        @body
    }
  )",
               method, binding, access, de_lifetime, body);
}

Tokens value_method(const Ident& method, const Tokens& parameters, const Tokens& body) {
  return QUOTE(R"(
    fn @method<__E>(@parameters) -> _vorlo::__private229::Result<Self::Value, __E>
    where
        __E: _vorlo::de::Error,
    {
        @body
    }
  )",
               method, parameters, body);
}

Tokens names_const(const Ident& name, const Tokens& names) {
  return QUOTE("#[doc(hidden)] const @name: &'static [&'static str] = &[@names];", name, names);
}

}  // namespace vorlo::de
