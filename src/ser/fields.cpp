/*
 * Generates the statements that write fields into `__vorlo_state`, and the code that opens and
 * ends that state. Both visitors take a field through the same steps: get a reference, pass it to
 * `wrap_serialize_field_with`, then guard the write with the skip condition. `length_of` follows
 * the same skip rules, so that the announced length agrees with the statements. The trait given to
 * a visitor and to `compound_body` must fit the call that opens the state.
 */
#include "ser/fields.h"

#include "ser/wrappers.h"
#include "support/bug.h"
#include "tokens/quote.h"

namespace vorlo::ser {
namespace {

// The names carry the span as well, so a compile error about a field's type points at the field
// and not at the derive.
Tokens method_path(const char* trait_name, const char* method_name, Span span) {
  const Ident trait{trait_name, span};
  const Ident method{method_name, span};
  return QUOTE_AT(span, "_vorlo::ser::@trait::@method", trait, method);
}

// A field of a packed struct may be unaligned, so it is copied before it is borrowed.
Tokens borrow_member(const Parameters& params, const ast::Field& field) {
  // Tested before the packed case, because a getter replaces the access to the field. It yields
  // `&get(__self)`, a borrow of whatever the getter returns.
  if (const auto& getter = field.attrs.getter) {
    if (!params.is_remote) unreachable("getter is only allowed for remote impls");
    return QUOTE("&@getter(@self_binding)", getter, params.self_binding);
  }
  // The braces make a block, which copies the field into an aligned temporary. `&self.x` on a
  // packed struct is an error in Rust; `&{self.x}` compiles if the field is `Copy`.
  if (params.is_packed) return QUOTE("&{@self_binding.@member}", params.self_binding, field.member);
  return QUOTE("&@self_binding.@member", params.self_binding, field.member);
}

Tokens reference_to(const ast::Field& field, const Parameters& params, Access access) {
  // A binding comes from a `ref` pattern and is a reference already, so it gets no `&`.
  return access == Access::Binding ? to_tokens(binding(field)) : get_member(params, field);
}

// The call of `skip_serializing_if`; empty if the field has none.
Tokens skip_condition(const ast::Field& field, const Parameters& params, Access access) {
  const std::optional<attr::ExprPath>& predicate = field.attrs.skip_serializing_if;
  if (!predicate) return {};
  // The predicate sees the plain field and not the value wrapped for `serialize_with`.
  const Tokens reference = reference_to(field, params, access);
  return QUOTE("@predicate(@reference)", predicate, reference);
}

Tokens unless(const Tokens& skip, const Tokens& statement) {
  // No condition means an unconditional write.
  return skip.empty() ? statement : QUOTE("if !@skip { @statement }", skip, statement);
}

Tokens write_named(const ast::Field& field, const Tokens& value, const StructTrait& trait) {
  // A flattened field has no key of its own: its value writes its entries into the same state.
  // That state must be a map, so callers have to choose `SerializeMap` when such a field is
  // present.
  if (field.attrs.flatten) {
    const Tokens serialize = QUOTE_AT(field.span(), "_vorlo::Serialize::serialize");
    return QUOTE(R"(
      @serialize(&@value, _vorlo::__private229::ser::FlatMapSerializer(&mut __vorlo_state))?;
    )",
                 serialize, value);
  }
  const Tokens serialize_field = trait.serialize_field(field.span());
  return QUOTE("@serialize_field(&mut __vorlo_state, @serialize_name, @value)?;", serialize_field,
               field.attrs.name.serialize_name, value);
}

}  // namespace

// A map has no method for a skipped entry, hence `false`; the entry is just left out.
const StructTrait StructTrait::SerializeMap{"SerializeMap", "serialize_entry", false};
const StructTrait StructTrait::SerializeStruct{"SerializeStruct", "serialize_field", true};
const StructTrait StructTrait::SerializeStructVariant{"SerializeStructVariant", "serialize_field",
                                                      true};

const TupleTrait TupleTrait::SerializeTuple{"SerializeTuple", "serialize_element"};
const TupleTrait TupleTrait::SerializeTupleStruct{"SerializeTupleStruct", "serialize_field"};
const TupleTrait TupleTrait::SerializeTupleVariant{"SerializeTupleVariant", "serialize_field"};

Tokens StructTrait::serialize_field(Span span) const {
  return method_path(name, field_method, span);
}
Tokens StructTrait::skip_field(Span span) const { return method_path(name, "skip_field", span); }
Tokens TupleTrait::element_path(Span span) const { return method_path(name, element_method, span); }

Tokens get_member(const Parameters& params, const ast::Field& field) {
  Tokens reference = borrow_member(params, field);
  if (!params.is_remote) return reference;
  // Makes the compiler compare the remote field's type with the one in the local copy.
  return QUOTE("_vorlo::__private229::ser::constrain::<@ty>(@reference)", field.ty, reference);
}

Tokens serialize_struct_visitor(ast::Fields fields, const Parameters& params, Access access,
                                const StructTrait& trait) {
  return concat(fields, [&](const ast::Field& field) {
    if (field.attrs.skip_serializing) return Tokens();
    const Tokens value =
        wrap_serialize_field_with(params, field, reference_to(field, params, access));
    const Tokens skip = skip_condition(field, params, access);
    Tokens statement = unless(skip, write_named(field, value, trait));
    // With a condition, a struct still tells the serializer about the field it leaves out: `if
    // !p(&self.b) { write } else { skip_field("b") }`. A field with plain `skip_serializing`
    // returned above and is not mentioned at all.
    if (skip.empty() || !trait.has_skip_field) return statement;
    const Tokens skip_field = trait.skip_field(field.span());
    return QUOTE("@statement else { @skip_field(&mut __vorlo_state, @serialize_name)?; }",
                 statement, skip_field, field.attrs.name.serialize_name);
  });
}

Tokens serialize_tuple_struct_visitor(ast::Fields fields, const Parameters& params, Access access,
                                      const TupleTrait& trait) {
  return concat(fields, [&](const ast::Field& field) {
    if (field.attrs.skip_serializing) return Tokens();
    const Tokens value =
        wrap_serialize_field_with(params, field, reference_to(field, params, access));
    const Tokens serialize_element = trait.element_path(field.span());
    // A skipped element is dropped without notice, so the ones after it move up.
    return unless(
        skip_condition(field, params, access),
        QUOTE("@serialize_element(&mut __vorlo_state, @value)?;", serialize_element, value));
  });
}

Tokens length_of(const Tokens& seed, ast::Fields fields, const Parameters& params, Access access) {
  // Seed `0` with a plain field, one with the predicate `p` and one that is skipped gives `0 + 1 +
  // if p(&self.b) { 0 } else { 1 }`. The generated code thus calls `p` once here and again at the
  // write; the length is right only if both answers agree.
  const Tokens terms = concat(fields, [&](const ast::Field& field) {
    if (field.attrs.skip_serializing) return Tokens();
    const Tokens skip = skip_condition(field, params, access);
    return skip.empty() ? QUOTE("+ 1") : QUOTE("+ if @skip { 0 } else { 1 }", skip);
  });
  return QUOTE("@seed @terms", seed, terms);
}

fragment::Snippet compound_body(const Tokens& open, const Tokens& statements, const char* trait) {
  // With no statements nothing borrows the state mutably, and a `mut` would draw a warning in the
  // user's crate.
  const Tokens mutability = statements.empty() ? Tokens() : QUOTE("mut");
  const Tokens end = method_path(trait, "end", Span::CallSite);
  return fragment::Snippet::statements(QUOTE(R"(
    let @mutability __vorlo_state = @open?;
    @statements
    @end(__vorlo_state)
  )",
                                             mutability, open, statements, end));
}

fragment::Snippet map_body(const Tokens& statements) {
  return compound_body(
      QUOTE("_vorlo::Serializer::serialize_map(__serializer, _vorlo::__private229::None)"),
      statements, StructTrait::SerializeMap.name);
}

}  // namespace vorlo::ser
