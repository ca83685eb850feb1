#include "de/parameters.h"

#include <utility>

#include "codegen/bound.h"
#include "codegen/this.h"
#include "tokens/quote.h"

namespace vorlo::de {
namespace {

bool needs_deserialize_bound(const attr::Field& field, const attr::Variant* variant) {
  const auto leaves_it_to_us = [](const attr::Common& attrs) {
    return !attrs.skip_deserializing && !attrs.deserialize_with && !attrs.de_bound;
  };
  return leaves_it_to_us(field) && (variant == nullptr || leaves_it_to_us(*variant));
}

bool requires_default(const attr::Field& field, const attr::Variant* /*variant*/) {
  return field.default_.kind == attr::Default::Kind::Default;
}

syntax::Generics bounded_generics(const ast::Container& container, const Lifetime& de_lifetime) {
  syntax::Generics generics = bound::with_written_bounds(container, &attr::Common::de_bound);
  if (const auto& predicates = container.attrs.de_bound) {
    return bound::with_where_predicates(std::move(generics), *predicates);
  }
  const Tokens default_trait = QUOTE("_vorlo::__private229::Default");
  if (container.attrs.default_.kind == attr::Default::Kind::Default) {
    generics = bound::with_self_bound(container, std::move(generics), default_trait);
  }
  generics = bound::with_bound(container, std::move(generics), needs_deserialize_bound,
                               QUOTE("_vorlo::Deserialize<@de_lifetime>", de_lifetime));
  return bound::with_bound(container, std::move(generics), requires_default, default_trait);
}

syntax::Generics with_de_lifetime(const Parameters& params) {
  syntax::Generics generics = params.generics;
  if (const auto param = params.borrowed_lifetimes.de_lifetime_param()) {
    generics.params.insert(generics.params.begin(), *param);
  }
  return generics;
}

}  // namespace

Parameters Parameters::of(const ast::Container& container) {
  const BorrowedLifetimes borrowed = de::borrowed_lifetimes(container);
  return {.ident = container.ident,
          .this_type = this_::this_type(container),
          .this_value = this_::this_value(container),
          .generics = bounded_generics(container, borrowed.de_lifetime()),
          .borrowed_lifetimes = borrowed,
          .has_getter = container.data.has_getter()};
}

Tokens Parameters::value_type() const {
  const Tokens type_generics = syntax::type_generics(generics);
  return QUOTE("@this_type @type_generics", this_type, type_generics);
}

void print_tokens(const DeImplGenerics& generics, Tokens& out) {
  out += syntax::impl_generics(with_de_lifetime(generics.params));
}

void print_tokens(const DeTypeGenerics& generics, Tokens& out) {
  out += syntax::type_generics(with_de_lifetime(generics.params));
}

SplitGenerics split_generics(const Parameters& params) {
  return {{params},
          {params},
          syntax::type_generics(params.generics),
          syntax::where_clause(params.generics)};
}

}  // namespace vorlo::de
