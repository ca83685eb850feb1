#include "de/preconditions.h"

#include "de/lifetimes.h"

namespace vorlo::de {
namespace {

using syntax::GenericParam;

void check_sized(ctxt::Ctxt& cx, const ast::Container& container) {
  const std::vector<ast::Field>& fields = container.data.fields;
  if (fields.empty()) return;
  if (syntax::peel_none_groups(fields.back().ty).kind != syntax::Type::Kind::Slice) return;
  cx.error_spanned_by(container.syntax.tokens, "cannot deserialize a dynamically sized struct");
}

void check_de_lifetime_is_free(ctxt::Ctxt& cx, const ast::Container& container) {
  if (borrowed_lifetimes(container).kind == BorrowedLifetimes::Kind::Static) return;
  for (const GenericParam& param : container.generics.params) {
    if (param.kind != GenericParam::Kind::Lifetime || param.ident.text != "de") continue;
    return cx.push_error({{param.apostrophe, param.ident.span},
                          "cannot deserialize when there is a lifetime parameter called 'de"});
  }
}

// A bare `default` puts a bound on the item's own type, unless `bound` takes over.
void check_self_bound(ctxt::Ctxt& cx, const ast::Container& container) {
  const attr::Container& attrs = container.attrs;
  if (attrs.default_.kind != attr::Default::Kind::Default || attrs.de_bound) return;
  for (const GenericParam& param : container.generics.params) {
    if (param.kind != GenericParam::Kind::Const) continue;
    return cx.push_error({param.spans, "Vorlo does not support const generics yet"});
  }
}

}  // namespace

void check_preconditions(ctxt::Ctxt& cx, const ast::Container& container) {
  check_sized(cx, container);
  check_de_lifetime_is_free(cx, container);
  check_self_bound(cx, container);
}

}  // namespace vorlo::de
