/*
 * Replaces `Self` in an item with the item's own name and generics. One pass walks the parsed item
 * and collects edits without changing it; the visitors call one another recursively, so a `Self`
 * nested in type arguments, lengths or casts is reached as well. The edits are then applied to the
 * item's tokens and the result is parsed afresh, because the old tree describes the old tokens.
 */
#include "internals/receiver.h"

#include <span>
#include <utility>
#include <vector>

#include "internals/respan.h"
#include "syntax/parse.h"
#include "tokens/edit.h"
#include "tokens/quote.h"

namespace vorlo::receiver {
namespace {

using syntax::PathStyle;

// Finds each `Self` and notes what should stand in its place.
class ReplaceReceiver {
 public:
  explicit ReplaceReceiver(const syntax::DeriveInput& input) : input_(input) {}

  // Moves the collected edits out, so it is meant to run once, on a temporary; the `&&` rejects a
  // call on a named visitor.
  std::vector<Edit> edits() && {
    visit_generics(input_.generics);
    if (input_.kind == syntax::DeriveInput::Kind::Struct) visit_fields(input_.fields);
    for (const syntax::Variant& variant : input_.variants) visit_fields(variant.fields);
    return std::move(edits_);
  }

 private:
  // `Node<'a, T>`, or for an expression `Node::<'a, T>`.
  Tokens self_ty(Span span, PathStyle style) const {
    const Tokens ident = respan::respan(to_tokens(input_.ident), span);
    const Tokens arguments = respan::respan(syntax::type_generics(input_.generics), span);
    // In an expression Rust would read `Node<` as a comparison, hence the `::`. A type without
    // generics stays `Node` in both styles, since a trailing `Node::` would not parse.
    if (style == PathStyle::Type || arguments.empty()) {
      return QUOTE("@ident @arguments", ident, arguments);
    }
    return QUOTE("@ident::@arguments", ident, arguments);
  }

  // `Self::Assoc` becomes `<Node<'a, T>>::Assoc`, and a lone `Self` the type itself.
  Tokens self_to_qself(const syntax::Path& path, PathStyle style) const {
    const syntax::PathSegment& self = path.segments.front();
    const Span span = self.ident.span;
    // Just the first segment is replaced, so the `::Item` of `Self::Item` stays as written. Rust
    // needs the angle brackets there: `Node<T>::Item` is not a valid type.
    if (path.segments.size() > 1) {
      const Tokens type = self_ty(span, PathStyle::Type);
      return QUOTE_AT(span, "<@type>", type);
    }
    const bool is_bare = self.form == syntax::PathSegment::Arguments::None;
    return self_ty(span, is_bare ? style : PathStyle::Expression);
  }

  void visit_generics(const syntax::Generics& generics) {
    for (const syntax::GenericParam& param : generics.params) visit_traits(param.bounds.traits);
    for (const syntax::WherePredicate& predicate : generics.predicates) {
      if (predicate.bounded_type) visit_type_mut(*predicate.bounded_type);
      visit_traits(predicate.traits);
    }
  }

  void visit_fields(const syntax::Fields& fields) {
    for (const syntax::Field& field : fields.list) visit_type_mut(field.ty);
  }

  void visit_type_mut(const syntax::Type& type) {
    if (type.kind == syntax::Type::Kind::Path) visit_path(type.path, PathStyle::Type);
    for (const syntax::Type& element : type.elements) visit_type_mut(element);
    visit_traits(type.bounds.traits);
    visit_expr_mut(type.length);
  }

  void visit_expr_mut(const syntax::Expr& expr) {
    for (const syntax::QualifiedPath& path : expr.paths) visit_path(path, PathStyle::Expression);
    for (const syntax::Type& type : expr.cast_types) visit_type_mut(type);
  }

  void visit_path(const syntax::QualifiedPath& qualified, PathStyle style) {
    const syntax::Path& path = qualified.path;
    std::span<const syntax::PathSegment> segments = path.segments;
    // In `<Self as Trait>::Item` the `Self` sits in the qualifier, and the path itself names the
    // trait.
    if (qualified.qself) {
      visit_type_mut(*qualified.qself);
    } else if (!path.has_leading_colon && segments.front().ident.text == "Self") {
      edits_.push_back({segments.front().tokens, self_to_qself(path, style)});
      // The edit covers the whole first segment, so the walk goes on behind it; an edit inside
      // would overlap this one.
      segments = segments.subspan(1);
    }
    visit_path_arguments_mut(segments);
  }

  void visit_traits(const std::vector<syntax::Path>& traits) {
    for (const syntax::Path& path : traits) visit_path_arguments_mut(path.segments);
  }

  void visit_path_arguments_mut(std::span<const syntax::PathSegment> segments) {
    for (const syntax::PathSegment& segment : segments) {
      for (const syntax::GenericArgument& argument : segment.arguments) {
        if (argument.has_type()) visit_type_mut(argument.type);
      }
    }
  }

  const syntax::DeriveInput& input_;
  std::vector<Edit> edits_;
};

}  // namespace

void replace_receiver(syntax::DeriveInput& input) {
  // The visitor borrows `input` and is gone before the assignment below. When there are edits,
  // references into the old item do not survive this call.
  const std::vector<Edit> edits = ReplaceReceiver(input).edits();
  if (!edits.empty()) input = syntax::parse_derive_input(apply_edits(input.tokens, edits));
}

}  // namespace vorlo::receiver
