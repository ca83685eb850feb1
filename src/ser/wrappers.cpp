#include "ser/wrappers.h"

#include "codegen/bound.h"
#include "codegen/field_i.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

// `path(self.values.0, self.values.1, __s)`, placed so that a wrong signature is blamed on the
// attribute. The locals stay at the call site, where they are declared.
Tokens call_with_values(const attr::ExprPath& path, std::size_t count) {
  const Ident self{"self"};
  const Ident serializer{"__s"};
  Tokens values;
  for (std::size_t i = 0; i < count; ++i) {
    const Tokens index = integer_literal(i);
    values += QUOTE_AT(path.span(), "@self.values.@index,", self, index);
  }
  return QUOTE_AT(path.span(), "@path(@values @serializer)", path, values, serializer);
}

Tokens wrap_serialize_with(const Parameters& params, const attr::ExprPath& path, ast::Fields fields,
                           const Tokens& references) {
  const Wrapper wrapper{{"__SerializeWith"}, {"values"}, fields};
  const Tokens definition =
      wrapper.definition(params, {"__s"}, call_with_values(path, fields.size()));
  const Tokens value = wrapper.value(params, references);
  return QUOTE("&{ @definition @value }", definition, value);
}

}  // namespace

Tokens serialize_fn(const Tokens& receiver, const Ident& serializer, const Tokens& body) {
  return QUOTE(R"(
    fn serialize<__S>(@receiver, @serializer: __S)
        -> _vorlo::__private229::Result<__S::Ok, __S::Error>
    where
        __S: _vorlo::Serializer,
    {
        @body
    }
  )",
               receiver, serializer, body);
}

Ident binding(const ast::Field& field) {
  return field.member.ident ? *field.member.ident : de::field_i(field.member.index);
}

Tokens binding_tuple(ast::Fields fields) { return terminate_each(fields, ",", binding); }

Tokens Wrapper::definition(const Parameters& params, const Ident& serializer,
                           const Tokens& body) const {
  // With no references the lifetime would be unused, which is an error.
  const syntax::Generics generics =
      fields.empty() ? params.generics : bound::with_lifetime_bound(params.generics, {{"__a"}});
  const Tokens impl_generics = syntax::impl_generics(generics);
  const Tokens wrapper_generics = syntax::type_generics(generics);
  const Tokens type_generics = syntax::type_generics(params.generics);
  const Tokens where_clause = syntax::where_clause(params.generics);
  const Tokens types = concat(fields, [](const ast::Field& field) {
    const Tokens type = syntax::as_referent(field.ty);
    return QUOTE("&'__a @type,", type);
  });
  const Tokens serialize = serialize_fn(QUOTE("&self"), serializer, body);
  return QUOTE(R"(
    #[doc(hidden)]
    struct @name @impl_generics @where_clause {
        @member: (@types),
        phantom: _vorlo::__private229::PhantomData<@this_type @type_generics>,
    }

    #[automatically_derived]
    impl @impl_generics _vorlo::Serialize for @name @wrapper_generics @where_clause {
        @serialize
    }
  )",
               name, impl_generics, where_clause, member, types, params.this_type, type_generics,
               wrapper_generics, serialize);
}

Tokens Wrapper::value(const Parameters& params, const Tokens& references) const {
  const Tokens type_generics = syntax::type_generics(params.generics);
  return QUOTE(R"(
    @name {
        @member: (@references),
        phantom: _vorlo::__private229::PhantomData::<@this_type @type_generics>,
    }
  )",
               name, member, references, params.this_type, type_generics);
}

Tokens wrap_serialize_field_with(const Parameters& params, const ast::Field& field,
                                 const Tokens& reference) {
  const std::optional<attr::ExprPath>& path = field.attrs.serialize_with;
  if (!path) return reference;
  return wrap_serialize_with(params, *path, {&field, 1}, QUOTE("@reference,", reference));
}

Tokens wrap_serialize_variant_with(const Parameters& params, const attr::ExprPath& path,
                                   ast::Fields fields) {
  return wrap_serialize_with(params, path, fields, binding_tuple(fields));
}

}  // namespace vorlo::ser
