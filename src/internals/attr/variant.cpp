// The keywords of a variant.
#include "internals/attr/borrow.h"
#include "internals/attr/keywords.h"

namespace vorlo::attr {
namespace {

// `cx` has to stay ahead of the slots: members are initialized in the order of declaration, and
// the slots' default initializers read it.
struct VariantSlots {
  ctxt::Ctxt& cx;
  const syntax::Variant& variant;
  CommonSlots common{cx};
  RenameRulesAttr rename_all{cx, symbol::rename_all};
  FlagAttr other{cx, symbol::other};
  Attr<BorrowAttribute> borrow{cx, symbol::borrow};
  FlagAttr untagged{cx, symbol::untagged};
};

void set_borrow(VariantSlots& slots, const BorrowAttribute& borrow) {
  if (slots.variant.fields.is_newtype()) {
    slots.borrow.set(borrow.path, borrow);
  } else {
    // The slot stays empty here, so the resulting record carries no borrow.
    slots.cx.error_spanned_by(slots.variant.tokens,
                              "#[vorlo(borrow)] may only be used on newtype variants");
  }
}

void parse_keyword(VariantSlots& slots, const syntax::Meta& meta) {
  const TokenRange& path = meta.path;
  if (path == symbol::rename_all) {
    slots.rename_all.parse(meta);
  } else if (path == symbol::other) {
    slots.other.set_present(path);
  } else if (path == symbol::borrow) {
    // The value is parsed before the shape is looked at, so a misplaced `borrow` still has its
    // value consumed.
    set_borrow(slots, parse_borrow(slots.cx, meta));
  } else if (path == symbol::untagged) {
    slots.untagged.set_present(path);
  } else if (!parse_common_keyword(slots.common, meta)) {
    // `parse_common_keyword` gives false for a keyword it does not take, and by then no other slot
    // is left to try.
    reject_unknown_keyword("variant", meta);
  }
}

}  // namespace

Variant Variant::from_ast(ctxt::Ctxt& cx, const syntax::Variant& variant) {
  VariantSlots slots{cx, variant};
  for_each_keyword(cx, variant.attrs,
                   [&](const syntax::Meta& meta) { parse_keyword(slots, meta); });
  return {common_record(slots.common, unraw(variant.ident)), slots.rename_all.get(),
          slots.other.get(), slots.borrow.get(), slots.untagged.get()};
}

void Variant::rename_by_rules(RenameRulePair rules) {
  // The qualifier is needed: inside this method the plain name would find the method itself, not
  // the free function.
  attr::rename_by_rules(name, rules, case_::apply_to_variant);
}

}  // namespace vorlo::attr
