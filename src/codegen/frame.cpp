/*
 * Assembles the output of a derive: function_body makes the inside of the function, and
 * derived_impl sets the finished function in an impl and then in the const from dummy.
 */
#include "codegen/frame.h"

#include "codegen/deprecated.h"
#include "codegen/dummy.h"
#include "codegen/pretend.h"
#include "tokens/quote.h"

namespace vorlo::frame {

Tokens function_body(const ast::Container& container, const fragment::Body& body) {
  if (!container.attrs.remote) return to_tokens(body);
  const Tokens pretence = pretend::pretend_used(container, container.attrs.is_packed);
  // The pretence goes first because the body ends in the function's value, which has to stay last.
  return QUOTE("@pretence @body", pretence, body);
}

Tokens derived_impl(const ast::Container& container, const syntax::Generics& generics,
                    const Tokens& impl_generics, const Tokens& trait, const Tokens& function) {
  const bool is_remote = container.attrs.remote.has_value();
  const Tokens trait_for = is_remote ? Tokens() : QUOTE("@trait for", trait);
  // The items of a trait impl cannot have a visibility. The function of a `remote` stands in a
  // plain impl, so it takes that of the local copy, without which it would be private to its
  // module.
  const Tokens visibility = is_remote ? to_tokens(container.syntax.visibility) : Tokens();
  const Tokens allow_deprecated = deprecated::allow_deprecated(container.syntax);
  const Tokens type_generics = syntax::type_generics(generics);
  const Tokens where_clause = syntax::where_clause(generics);
  const Tokens code = QUOTE(R"(
    #[automatically_derived]
    @allow_deprecated
    impl @impl_generics @trait_for @ident @type_generics @where_clause {
        @visibility @function
    }
  )",
                            allow_deprecated, impl_generics, trait_for, container.ident,
                            type_generics, where_clause, visibility, function);
  return dummy::wrap_in_const(container.attrs.crate, code);
}

}  // namespace vorlo::frame
