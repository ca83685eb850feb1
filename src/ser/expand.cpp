#include "ser/expand.h"

#include "deprecated.h"
#include "dummy.h"
#include "front_end.h"
#include "pretend.h"
#include "ser/enums.h"
#include "ser/structs.h"
#include "ser/wrappers.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;

void check_preconditions(ctxt::Ctxt& cx, const ast::Container& container) {
  if (container.attrs.identifier == attr::IdentifierKind::Field) {
    cx.error_spanned_by(container.syntax.tokens, "field identifiers cannot be serialized");
  } else if (container.attrs.identifier == attr::IdentifierKind::Variant) {
    cx.error_spanned_by(container.syntax.tokens, "variant identifiers cannot be serialized");
  }
}

Snippet transparent_body(const Parameters& params, const ast::Field& field) {
  const Tokens serialize = field.attrs.serialize_with
                               ? to_tokens(*field.attrs.serialize_with)
                               : QUOTE_AT(field.span(), "_vorlo::Serialize::serialize");
  return Snippet::expression(QUOTE("@serialize(&@self_binding.@member, __serializer)", serialize,
                                   params.self_binding, field.member));
}

Snippet into_body(const Parameters& params, const TokenRange& type) {
  return Snippet::expression(QUOTE(R"(
    _vorlo::Serialize::serialize(
        &_vorlo::__private229::Into::<@type>::into(
            _vorlo::__private229::Clone::clone(@self_binding)
        ),
        __serializer
    )
  )",
                                   type, params.self_binding));
}

Snippet select_body(const ast::Container& container, const Parameters& params) {
  const attr::Container& attrs = container.attrs;
  if (attrs.transparent) return transparent_body(params, container.data.transparent_field());
  if (attrs.into) return into_body(params, *attrs.into);
  if (container.data.is_enum()) return enum_body(params, container.data.variants, attrs);
  return struct_body(params, container.data, attrs);
}

// We may not implement a foreign trait for a foreign type, so the local copy gets a function.
Tokens remote_fn(const ast::Container& container, const Parameters& params,
                 const fragment::Body& body) {
  const Tokens type_generics = syntax::type_generics(params.generics);
  const Tokens pretence = pretend::pretend_used(container, params.is_packed);
  const Tokens serialize =
      serialize_fn(QUOTE("__self: &@remote @type_generics", container.attrs.remote, type_generics),
                   {"__serializer"}, QUOTE("@pretence @body", pretence, body));
  return QUOTE("@visibility @serialize", container.syntax.visibility, serialize);
}

Tokens impl_block(const ast::Container& container, const Parameters& params) {
  const fragment::Body body{select_body(container, params)};
  const Tokens function = params.is_remote
                              ? remote_fn(container, params, body)
                              : serialize_fn(QUOTE("&self"), {"__serializer"}, to_tokens(body));
  const Tokens trait_for = params.is_remote ? Tokens() : QUOTE("_vorlo::Serialize for");
  const Tokens allow_deprecated = deprecated::allow_deprecated(container.syntax);
  const Tokens impl_generics = syntax::impl_generics(params.generics);
  const Tokens type_generics = syntax::type_generics(params.generics);
  const Tokens where_clause = syntax::where_clause(params.generics);
  return QUOTE(R"(
    #[automatically_derived]
    @allow_deprecated
    impl @impl_generics @trait_for @ident @type_generics @where_clause {
        @function
    }
  )",
               allow_deprecated, impl_generics, trait_for, container.ident, type_generics,
               where_clause, function);
}

}  // namespace

Tokens expand_derive_serialize(syntax::DeriveInput& input) {
  const ast::Container container = checked_model(input, DeriveKind::Serialize, check_preconditions);
  return dummy::wrap_in_const(container.attrs.crate,
                              impl_block(container, Parameters::of(container)));
}

}  // namespace vorlo::ser
