// Building the model. The order of the steps here is the order in which errors appear.
#include <utility>

#include "internals/ast.h"
#include "internals/check.h"

namespace vorlo::ast {
namespace {

Shape shape_of(const syntax::Fields& fields) {
  if (fields.kind == syntax::Fields::Kind::Named) return Shape::Struct;
  if (fields.kind == syntax::Fields::Kind::Unit) return Shape::Unit;
  return fields.is_newtype() ? Shape::Newtype : Shape::Tuple;
}

// `variant` is null for the fields of a struct.
std::vector<Field> fields_from_ast(ctxt::Ctxt& cx, const syntax::Fields& written,
                                   const attr::Variant* variant,
                                   const attr::Default& container_default, const Ident& private_) {
  std::vector<Field> fields;
  fields.reserve(written.list.size());
  for (const syntax::Field& field : written.list) {
    // The size before the push is the field's position in the source; skipped fields are counted
    // too.
    const std::size_t index = fields.size();
    fields.push_back({{field.ident, index},
                      attr::Field::from_ast(cx, index, field, variant, container_default, private_),
                      field.ty,
                      field});
  }
  return fields;
}

void check_untagged_come_last(ctxt::Ctxt& cx, Variants variants) {
  // Drops the run of untagged variants at the end; any that remain stand before a tagged one. With
  // `A`, untagged `B`, `C` and untagged `D`, the loop removes `D`, and `B` is reported. This
  // shrinks the view, not the enum.
  while (!variants.empty() && variants.back().attrs.untagged) {
    variants = variants.first(variants.size() - 1);
  }
  for (const Variant& variant : variants) {
    if (!variant.attrs.untagged) continue;
    cx.error_spanned_by(variant.ident.span,
                        "all variants with the #[vorlo(untagged)] attribute must be placed at the "
                        "end of the enum");
  }
}

Data enum_from_ast(ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                   const attr::Default& container_default, const Ident& private_) {
  std::vector<Variant> variants;
  variants.reserve(item.variants.size());
  for (const syntax::Variant& variant : item.variants) {
    // The fields are read with the variant's attributes in hand, so these come first and are moved
    // into the model after `fields_from_ast` has used them.
    attr::Variant attrs = attr::Variant::from_ast(cx, variant);
    std::vector<Field> fields =
        fields_from_ast(cx, variant.fields, &attrs, container_default, private_);
    variants.push_back({variant.ident, variants.size(), std::move(attrs), shape_of(variant.fields),
                        std::move(fields), variant});
  }
  check_untagged_come_last(cx, variants);
  return {.kind = Data::Kind::Enum, .variants = std::move(variants)};
}

Data struct_from_ast(ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                     const attr::Default& container_default, const Ident& private_) {
  return {.kind = Data::Kind::Struct,
          .shape = shape_of(item.fields),
          .fields = fields_from_ast(cx, item.fields, nullptr, container_default, private_)};
}

// On an enum, the container's `rename_all` reaches the variants but not their fields. Those follow
// the variant's own `rename_all`, with the container's `rename_all_fields` as the fallback.
void apply_rename_rules(Data& data, const attr::Container& attrs) {
  for (Field& field : data.fields) field.attrs.rename_by_rules(attrs.rename_all);
  for (Variant& variant : data.variants) {
    variant.attrs.rename_by_rules(attrs.rename_all);
    const attr::RenameRulePair rules = variant.attrs.rename_all.or_other(attrs.rename_all_fields);
    for (Field& field : variant.fields) field.attrs.rename_by_rules(rules);
  }
}

}  // namespace

std::optional<Container> Container::from_ast(ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                             DeriveKind derive, const Ident& private_) {
  // Read before the kind is tested, so a union has its attribute errors recorded along with the
  // refusal.
  attr::Container attrs = attr::Container::from_ast(cx, item);
  if (item.kind == syntax::DeriveInput::Kind::Union) {
    cx.error_spanned_by(item.tokens, "Vorlo does not support derive for unions");
    // The one case that returns nothing. Other recorded mistakes still yield a container, so
    // having one does not mean that the item had no errors.
    return std::nullopt;
  }
  Data data = item.kind == syntax::DeriveInput::Kind::Enum
                  ? enum_from_ast(cx, item, attrs.default_, private_)
                  : struct_from_ast(cx, item, attrs.default_, private_);
  // Must precede `check`, which compares the final field names with the internal tag. It also has
  // to come before `attrs` is moved into the container.
  apply_rename_rules(data, attrs);

  Container container{item.ident, std::move(attrs), std::move(data), item.generics, item};
  check::check(cx, container, derive);
  return container;
}

}  // namespace vorlo::ast
