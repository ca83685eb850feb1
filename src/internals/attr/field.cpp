// The keywords of a field, and what follows for a field without being written on it.
#include "internals/attr/borrow.h"
#include "internals/attr/keywords.h"
#include "internals/attr/type_tests.h"
#include "internals/attr/values.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::attr {
namespace {

// Working state for one field. source_name is the name before any renaming; it goes both to
// resolve_borrow and into the final record. As in ContainerSlots, cx has to come before the slots
// that are initialised from it.
struct FieldSlots {
  ctxt::Ctxt& cx;
  const syntax::Field& field;
  name::Name source_name;
  CommonSlots common{cx};
  Attr<ExprPath> skip_serializing_if{cx, symbol::skip_serializing_if};
  Attr<Default> default_{cx, symbol::default_};
  Attr<LifetimeSet> borrow{cx, symbol::borrow};
  Attr<ExprPath> getter{cx, symbol::getter};
  FlagAttr flatten{cx, symbol::flatten};
};

// Used for a `borrow` on the field and for one inherited from its variant, so both are resolved
// against this field's type and compete for the same slot.
void set_borrow(FieldSlots& slots, const BorrowAttribute& borrow) {
  slots.borrow.set_opt(borrow.path,
                       resolve_borrow(slots.cx, borrow, slots.source_name.value, slots.field));
}

void parse_keyword(FieldSlots& slots, const syntax::Meta& meta) {
  ctxt::Ctxt& cx = slots.cx;
  const TokenRange& path = meta.path;
  if (path == symbol::default_) {
    slots.default_.set_opt(path, get_default(cx, meta));
  } else if (path == symbol::skip_serializing_if) {
    slots.skip_serializing_if.set_opt(
        path, parse_lit_into_expr_path(cx, symbol::skip_serializing_if, meta));
  } else if (path == symbol::borrow) {
    set_borrow(slots, parse_borrow(cx, meta));
  } else if (path == symbol::getter) {
    slots.getter.set_opt(path, parse_lit_into_expr_path(cx, symbol::getter, meta));
  } else if (path == symbol::flatten) {
    // The field's own keywords are tried first; what is left goes to the set shared with variants,
    // and only what that refuses is unknown.
    slots.flatten.set_present(path);
  } else if (!parse_common_keyword(slots.common, meta)) {
    reject_unknown_keyword("field", meta);
  }
}

// `Cow`'s own `Deserialize` always copies, so one that is to borrow needs a function that does.
std::optional<ExprPath> borrowing_function(const syntax::Type& type, const Ident& private_) {
  if (is_cow(type, is_str)) {
    return ExprPath(QUOTE("_vorlo::@private_::de::borrow_cow_str", private_));
  }
  if (is_cow(type, is_slice_u8)) {
    return ExprPath(QUOTE("_vorlo::@private_::de::borrow_cow_bytes", private_));
  }
  return std::nullopt;
}

}  // namespace

Field Field::from_ast(ctxt::Ctxt& cx, std::size_t index, const syntax::Field& field,
                      const Variant* variant, const Default& container_default,
                      const Ident& private_) {
  // A field without an identifier is named after its position: the second field of a tuple has
  // index 1 and the name "1".
  FieldSlots slots{cx, field, field.ident ? unraw(*field.ident) : name::Name{decimal(index)}};
  // The variant's `borrow` is placed before the field's own attributes are read, so if both give a
  // value, the one on the field is reported as the duplicate.
  if (variant != nullptr && variant->borrow) set_borrow(slots, *variant->borrow);
  for_each_keyword(cx, field.attrs, [&](const syntax::Meta& meta) { parse_keyword(slots, meta); });

  // A field that is not deserialized still needs a value. If the container has no default to
  // supply it, the field gets the plain default, unless its own `default` already filled the slot.
  if (container_default.is_none() && slots.common.skip_deserializing.get()) {
    slots.default_.set_if_empty({Default::Kind::Default});
  }
  LifetimeSet borrowed = slots.borrow.get().value_or(LifetimeSet{});
  if (borrowed.empty()) {
    // Without an explicit `borrow`, only types such as `&'a str` or `Option<&'a [u8]>` borrow, and
    // their lifetimes are collected here. A `Cow` contributes none.
    if (borrows_implicitly(field.ty)) collect_lifetimes(field.ty, borrowed);
  } else if (const std::optional<ExprPath> function = borrowing_function(field.ty, private_)) {
    // Runs after the keywords are read, so a function given by `deserialize_with` or `with` takes
    // precedence.
    slots.common.deserialize_with.set_if_empty(*function);
  }

  // The values are positional: the Common base first, then Field's members in declaration order,
  // so reordering those in the header means reordering these. The trailing `transparent` keeps its
  // default of false.
  return {common_record(slots.common, slots.source_name),
          slots.skip_serializing_if.get(),
          slots.default_.get().value_or(Default{}),
          std::move(borrowed),
          slots.getter.get(),
          slots.flatten.get()};
}

void Field::rename_by_rules(RenameRulePair rules) {
  // The qualifier is needed because inside the class the plain name finds the member function,
  // which hides the free one.
  attr::rename_by_rules(name, rules, case_::apply_to_field);
}

}  // namespace vorlo::attr
