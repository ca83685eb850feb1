#include "de/lifetimes.h"

#include <utility>

namespace vorlo::de {

std::optional<syntax::GenericParam> BorrowedLifetimes::de_lifetime_param() const {
  if (kind == Kind::Static) return std::nullopt;
  syntax::GenericParam param = syntax::lifetime_param(de_lifetime());
  for (const Lifetime& lifetime : lifetimes) syntax::push_bound(param, lifetime);
  return param;
}

BorrowedLifetimes borrowed_lifetimes(const ast::Container& container) {
  attr::LifetimeSet lifetimes;
  for (const ast::Field* field : container.data.all_fields()) {
    if (field->attrs.skip_deserializing) continue;
    for (const Lifetime& lifetime : field->attrs.borrowed_lifetimes) lifetimes.insert(lifetime);
  }
  if (lifetimes.contains(Lifetime{{"static"}})) return {BorrowedLifetimes::Kind::Static};
  return {BorrowedLifetimes::Kind::Borrowed, std::move(lifetimes)};
}

}  // namespace vorlo::de
