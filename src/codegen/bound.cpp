/*
 * Builds the generics of a generated impl from a copy of the item's own, one step at a time.
 * with_written_bounds comes first and collects what the user wrote in attributes. The later steps
 * add inferred bounds, a bound on the item itself or a new lifetime. Each step takes the generics
 * by value and returns them, so the container stays unchanged. For inferred bounds, with_bound
 * sends the fields that pass its filter through FindTyParams, which borrows names and types from
 * the container.
 */
#include "codegen/bound.h"

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "internals/attr/type_tests.h"
#include "tokens/quote.h"

namespace vorlo::bound {
namespace {

using syntax::GenericParam;
using syntax::Generics;
using syntax::Type;

// With `T` and `Bound` this gives the single predicate `T: Bound`.
syntax::WherePredicate make_where_bounded_type(const Tokens& type, const Tokens& bound) {
  return {TokenRange(QUOTE("@type: @bound", type, bound))};
}

// Finds the type parameters that field types hold values of.
class FindTyParams {
 public:
  // Only type parameters are entered, so a path that starts with some other name is never taken
  // for one.
  explicit FindTyParams(const Generics& generics) {
    for (const GenericParam& param : generics.params) {
      if (param.kind == GenericParam::Kind::Type) declared_.insert(param.ident.text);
    }
  }

  // For `T::Item` the whole path is noted, and the walk that follows does not mark `T` as used,
  // since the path has two segments. The result is `T::Item: bound` without `T: bound`. In
  // `Vec<T::Item>` the first segment is `Vec`, so neither bound is added.
  void visit_field(const ast::Field& field) {
    const Type& type = syntax::peel_none_groups(field.ty);
    if (type.kind == Type::Kind::Path) {
      const std::vector<syntax::PathSegment>& segments = type.path.path.segments;
      if (segments.size() > 1 && is_declared(segments.front())) assoc_paths_.push_back(&type);
    }
    visit_type(type);
  }

  bool is_used(const GenericParam& param) const {
    return param.kind == GenericParam::Kind::Type && used_.contains(param.ident.text);
  }

  const std::vector<const Type*>& assoc_paths() const { return assoc_paths_; }

 private:
  bool is_declared(const syntax::PathSegment& segment) const {
    return declared_.contains(segment.ident.text);
  }

  void visit_type(const Type& type) {
    if (type.kind == Type::Kind::Path) {
      // In `<T as Trait>::Name` the `T` is in the qualified self and not among the segments, so it
      // needs a visit of its own.
      if (type.path.qself) visit_type(*type.path.qself);
      visit_path(type.path.path);
    }
    for (const Type& element : type.elements) visit_type(element);
    for (const syntax::Path& trait : type.bounds.traits) visit_path(trait);
  }

  void visit_path(const syntax::Path& path) {
    if (attr::is_phantom_data(path)) return;  // has both traits whatever its argument
    // A parameter can only be named by a lone segment: `T` counts, but `::T` and `T::Item` do not.
    if (!path.has_leading_colon && path.segments.size() == 1 &&
        is_declared(path.segments.front())) {
      used_.insert(path.segments.front().ident.text);
    }
    // Arguments lead the walk inward, so `Option<Vec<T>>` reaches `T` through two rounds of
    // visit_type and visit_path.
    for (const syntax::PathSegment& segment : path.segments) {
      for (const syntax::GenericArgument& argument : segment.arguments) {
        if (argument.has_type()) visit_type(argument.type);
      }
    }
  }

  // The views point into the generics given to the constructor, which must outlive this object.
  std::set<std::string_view> declared_;
  std::set<std::string_view> used_;
  // In field order and with repeats: two fields of type `T::Item` give the same predicate twice,
  // which Rust accepts.
  std::vector<const Type*> assoc_paths_;
};

}  // namespace

Generics without_defaults(Generics generics) {
  for (GenericParam& param : generics.params) {
    // Rust allows a default on a type parameter in the item's declaration but not in an impl.
    if (param.kind == GenericParam::Kind::Type) param.default_ = {};
  }
  return generics;
}

Generics with_where_predicates(Generics generics, const attr::Predicates& predicates) {
  for (const syntax::WherePredicate& predicate : predicates) {
    generics.predicates.push_back({predicate.tokens});  // without the comma it had in its string
  }
  return generics;
}

Generics with_where_predicates_from_fields(const ast::Container& container, Generics generics,
                                           BoundAccessor accessor) {
  for (const ast::Field* field : container.data.all_fields()) {
    // An attribute that was not given adds nothing.
    if (const auto& predicates = field->attrs.*accessor) {
      generics = with_where_predicates(std::move(generics), *predicates);
    }
  }
  return generics;
}

Generics with_where_predicates_from_variants(const ast::Container& container, Generics generics,
                                             BoundAccessor accessor) {
  for (const ast::Variant& variant : container.data.variants) {
    if (const auto& predicates = variant.attrs.*accessor) {
      generics = with_where_predicates(std::move(generics), *predicates);
    }
  }
  return generics;
}

Generics with_written_bounds(const ast::Container& container, BoundAccessor accessor) {
  Generics generics = without_defaults(container.generics);
  generics = with_where_predicates_from_fields(container, std::move(generics), accessor);
  return with_where_predicates_from_variants(container, std::move(generics), accessor);
}

Generics with_bound(const ast::Container& container, Generics generics, FieldFilter filter,
                    const Tokens& bound) {
  // The search uses the container's generics, which stay put, and not the local copy that grows
  // below.
  FindTyParams found(container.generics);
  const auto visit = [&](ast::Fields fields, const attr::Variant* variant) {
    for (const ast::Field& field : fields) {
      if (filter(field.attrs, variant)) found.visit_field(field);
    }
  };
  visit(container.data.fields, nullptr);
  for (const ast::Variant& variant : container.data.variants) visit(variant.fields, &variant.attrs);

  // Going by parameter and not by field gives one predicate per used parameter, in declaration
  // order. `struct S<T, U: Iterator> { a: T, b: Vec<T>, c: U::Item }` gets `T: bound` here and
  // `U::Item: bound` from the next loop.
  for (const GenericParam& param : generics.params) {
    if (!found.is_used(param)) continue;
    generics.predicates.push_back(make_where_bounded_type(to_tokens(param.ident), bound));
  }
  for (const Type* path : found.assoc_paths()) {
    generics.predicates.push_back(make_where_bounded_type(to_tokens(*path), bound));
  }
  return generics;
}

Generics with_self_bound(const ast::Container& container, Generics generics, const Tokens& bound) {
  const Tokens arguments = join(container.generics.params, ",", syntax::as_argument);
  const Tokens type = QUOTE("@ident<@arguments>", container.ident, arguments);
  generics.predicates.push_back(make_where_bounded_type(type, bound));
  return generics;
}

Generics with_lifetime_bound(Generics generics, const Lifetime& lifetime) {
  for (GenericParam& param : generics.params) {
    // A const parameter cannot have a lifetime bound.
    if (param.kind != GenericParam::Kind::Const) syntax::push_bound(param, lifetime);
  }
  // Inserted after the loop, so that the new lifetime is not bounded by itself, and at the front
  // because Rust wants lifetimes before types.
  generics.params.insert(generics.params.begin(), syntax::lifetime_param(lifetime));
  return generics;
}

}  // namespace vorlo::bound
