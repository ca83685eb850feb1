/*
 * Expands one item into its `Serialize` impl. The item is checked first, then `Parameters` gathers
 * what the bodies share, and from these come the function body, the function around it and finally
 * the impl. The receiver and the body must name the value alike: `self` normally, `__self` for a
 * remote type.
 */
#include "ser/expand.h"

#include "codegen/frame.h"
#include "codegen/front_end.h"
#include "ser/enums.h"
#include "ser/structs.h"
#include "ser/wrappers.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

using fragment::Snippet;

// Records the mistake instead of throwing, so that it can be reported together with others.
void check_preconditions(ctxt::Ctxt& cx, const ast::Container& container) {
  if (container.attrs.identifier == attr::IdentifierKind::Field) {
    cx.error_spanned_by(container.syntax.tokens, "field identifiers cannot be serialized");
  } else if (container.attrs.identifier == attr::IdentifierKind::Variant) {
    cx.error_spanned_by(container.syntax.tokens, "variant identifiers cannot be serialized");
  }
}

Snippet transparent_body(const Parameters& params, const ast::Field& field) {
  // Both functions take a reference and the serializer, so a custom one can stand in directly,
  // without a wrapper.
  const Tokens serialize = field.attrs.serialize_with
                               ? to_tokens(*field.attrs.serialize_with)
                               : QUOTE_AT(field.span(), "_vorlo::Serialize::serialize");
  return Snippet::expression(QUOTE("@serialize(&@self_binding.@member, __serializer)", serialize,
                                   params.self_binding, field.member));
}

// `into` consumes its value but the function has only a reference, hence the clone. The user's
// type must therefore implement `Clone`.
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
  // The order matters: `transparent` and `into` replace the usual body, so they are tested before
  // the item's own shape, and `into` serves enums and structs alike.
  if (attrs.transparent) return transparent_body(params, container.data.transparent_field());
  if (attrs.into) return into_body(params, *attrs.into);
  if (container.data.is_enum()) return enum_body(params, container.data.variants, attrs);
  return struct_body(params, container.data, attrs);
}

Tokens receiver(const ast::Container& container, const Parameters& params) {
  // A remote type belongs to another crate, so the function cannot be its method and takes the
  // value as an ordinary parameter.
  if (!params.is_remote) return QUOTE("&self");
  const Tokens type_generics = syntax::type_generics(params.generics);
  return QUOTE("__self: &@remote @type_generics", container.attrs.remote, type_generics);
}

}  // namespace

Tokens expand_derive_serialize(syntax::DeriveInput& input, LiteralCheck accepts_literal) {
  // Stays first, as the steps below rely on a model that has passed the checks.
  const ast::Container container =
      checked_model(input, accepts_literal, DeriveKind::Serialize, check_preconditions);
  const Parameters params = Parameters::of(container);
  const Tokens body = frame::function_body(container, {select_body(container, params)});
  const Tokens function = serialize_fn(receiver(container, params), {"__serializer"}, body);
  return frame::derived_impl(container, params.generics, syntax::impl_generics(params.generics),
                             QUOTE("_vorlo::Serialize"), function);
}

}  // namespace vorlo::ser
