/*
 * Generates matches on `None` whose other arms mention the item's fields and variants, which is
 * enough for the compiler to count them as used. field_use_match takes fields apart in patterns,
 * and variant_use_matches puts variants together from bound values. Both get their local names
 * from binding_of, so what a pattern binds is what a value is built from.
 */
#include "codegen/pretend.h"

#include "codegen/construct.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::pretend {
namespace {

// The number comes from the field's index, so named fields get names such as `__v0` too, which
// cannot clash with the user's.
Ident binding_of(const ast::Field& field) { return {format("__v{}", decimal(field.member.index))}; }

// In braces for every shape, as in `Tuple { 0: __v0 }`.
Tokens binding_arm(const Tokens& path, ast::Fields fields) {
  const Tokens pattern = construct(path, ast::Shape::Struct, fields, binding_of);
  return QUOTE("_vorlo::__private229::Some(@pattern) => {}", pattern);
}

// A field of a packed struct may be unaligned, so it cannot be bound by reference.
Tokens packed_arm(const Ident& ident, ast::Fields fields) {
  // `_` binds nothing, so the pattern checks the field names without borrowing the fields.
  const Tokens pattern = construct(to_tokens(ident), ast::Shape::Struct, fields,
                                   [](const ast::Field&) { return QUOTE("_"); });
  const Tokens reads = concat(fields, [](const ast::Field& field) {
    // `addr_of!` makes a raw pointer without a reference on the way, which is what an unaligned
    // field needs.
    return QUOTE("let _ = _vorlo::__private229::ptr::addr_of!(__v.@member);", field.member);
  });
  // The first `@` is Rust's own binding operator, which keeps the whole value as `__v`. The second
  // starts the name of a template argument.
  return QUOTE("_vorlo::__private229::Some(__v @ @pattern) => { @reads }", pattern, reads);
}

Tokens variant_path(const ast::Container& container, const ast::Variant& variant) {
  const Ident& item = container.ident;
  return QUOTE("@item::@ident", item, variant.ident);
}

Tokens field_use_arms(const ast::Container& container, bool is_packed) {
  const ast::Data& data = container.data;
  if (!data.is_enum()) {
    return is_packed ? packed_arm(container.ident, data.fields)
                     : binding_arm(to_tokens(container.ident), data.fields);
  }
  // `is_packed` plays no part here, since Rust does not allow a packed enum.
  return concat(data.variants, [&](const ast::Variant& variant) {
    if (variant.shape == ast::Shape::Unit) return Tokens();
    return binding_arm(variant_path(container, variant), variant.fields);
  });
}

Tokens field_use_match(const ast::Container& container, bool is_packed) {
  // A unit struct has no field to read.
  if (!container.data.is_enum() && container.data.shape == ast::Shape::Unit) return {};
  const Tokens type_generics = syntax::type_generics(container.generics);
  const Tokens arms = field_use_arms(container, is_packed);
  // The type is written after `None` because nothing else would fix it. It is a reference, so the
  // patterns bind the fields by reference. The last arm covers `None` and the unit variants, which
  // have no arm.
  return QUOTE(R"(
    match _vorlo::__private229::None::<&@ident @type_generics> {
        @arms
        _ => {}
    }
  )",
               container.ident, type_generics, arms);
}

Tokens variant_use_matches(const ast::Container& container) {
  const Tokens turbofish = syntax::turbofish(container.generics);
  // A struct has no variants, so this gives nothing for it.
  return concat(container.data.variants, [&](const ast::Variant& variant) {
    // Each name is followed by a comma so that one field gives `(__v0,)`, a tuple, and not a name
    // in parentheses. A unit variant gives `()`.
    const Tokens bindings = terminate_each(variant.fields, ",", binding_of);
    const Tokens path = variant_path(container, variant);
    // The types of the bindings are inferred from this value. The turbofish settles parameters
    // that the variant does not mention, which could not be inferred.
    const Tokens value = construct(QUOTE("@path @turbofish", path, turbofish), variant.shape,
                                   variant.fields, binding_of);
    return QUOTE(R"(
      match _vorlo::__private229::None {
          _vorlo::__private229::Some((@bindings)) => {
              let _ = @value;
          }
          _ => {}
      }
    )",
                 bindings, value);
  });
}

}  // namespace

Tokens pretend_used(const ast::Container& container, bool is_packed) {
  Tokens statements = field_use_match(container, is_packed);
  statements += variant_use_matches(container);
  return statements;
}

}  // namespace vorlo::pretend
