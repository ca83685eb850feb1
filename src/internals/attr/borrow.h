// The `borrow` keyword: which lifetimes of a field the deserializer's input must outlive.
#pragma once

#include <optional>
#include <string_view>

#include "internals/attr/records.h"
#include "syntax/meta.h"

namespace vorlo::attr {

// Lifetimes in function types, trait objects and `impl Trait` do not count.
void collect_lifetimes(const syntax::Type& type, LifetimeSet& out);

// `borrow` or `borrow = "'a + 'b"`.
BorrowAttribute parse_borrow(ctxt::Ctxt& cx, const syntax::Meta& meta);

// What `borrow` comes to on the field called `name`. Nothing if the field has no lifetime at all.
std::optional<LifetimeSet> resolve_borrow(ctxt::Ctxt& cx, const BorrowAttribute& borrow,
                                          std::string_view name, const syntax::Field& field);

}  // namespace vorlo::attr
