#include "de/seq.h"

#include "codegen/construct.h"
#include "codegen/field_i.h"
#include "de/missing.h"
#include "de/value.h"
#include "de/visitor.h"
#include "de/wrappers.h"
#include "support/search.h"
#include "tokens/quote.h"

namespace vorlo::de {
namespace {

// An `Option` of the field's value.
Tokens read_element(const Parameters& params, const ast::Field& field) {
  if (const std::optional<Wrapper> wrapper = wrap_deserialize_field_with(params, field)) {
    return QUOTE(R"({
      @definition
      _vorlo::__private229::Option::map(
          _vorlo::de::SeqAccess::next_element::<@type>(&mut __seq)?,
          |__wrap| __wrap.value
      )
    })",
                 wrapper->definition, wrapper->type);
  }
  const Tokens next_element =
      QUOTE_AT(field.span(), "_vorlo::de::SeqAccess::next_element::<@ty>", field.ty);
  return QUOTE("@next_element(&mut __seq)?", next_element);
}

// When the sequence ends after `length` elements, where `field` should have come.
Tokens on_short_sequence(const ast::Field& field, const attr::Container& attrs, std::size_t length,
                         const std::string& expected) {
  if (field.attrs.default_.kind == attr::Default::Kind::Default) {
    const Tokens default_ = default_fn(field.span());
    return QUOTE_AT(field.span(), "@default_()", default_);
  }
  if (!field.attrs.default_.is_none() || !attrs.default_.is_none()) {
    return expr_is_missing(field, attrs).tokens;
  }
  const Tokens len = integer_literal(length, "usize");
  return QUOTE(
      "return _vorlo::__private229::Err(_vorlo::de::Error::invalid_length(@len, &@expected))", len,
      expected);
}

std::string expected_length(const std::string& expecting, std::size_t count) {
  if (count == 1) return format("{} with 1 element", expecting);
  return format("{} with {} elements", expecting, decimal(count));
}

Tokens let_elements(const Parameters& params, ast::Fields fields, const attr::Container& attrs,
                    const std::string& expected) {
  std::size_t length = 0;
  return concat(fields, [&](const ast::Field& field) {
    const Ident local = field_i(field.member.index);
    if (field.attrs.skip_deserializing) {
      const fragment::Expr missing{expr_is_missing(field, attrs)};
      return QUOTE("let @local = @missing;", local, missing);
    }
    const Tokens element = read_element(params, field);
    const Tokens missing = on_short_sequence(field, attrs, length++, expected);
    return QUOTE(R"(
      let @local = match @element {
          _vorlo::__private229::Some(__value) => __value,
          _vorlo::__private229::None => @missing,
      };
    )",
                 local, element, missing);
  });
}

Tokens deserialize_seq(const Tokens& path, const Parameters& params, ast::Fields fields,
                       ast::Shape shape, const attr::Container& attrs,
                       const std::string& expecting) {
  const std::string expected =
      attrs.expecting.value_or(expected_length(expecting, element_count(fields)));
  const Tokens let_default = let_container_default(attrs);
  const Tokens elements = let_elements(params, fields, attrs, expected);
  const Tokens value = into_value(
      params, construct(path, shape, fields,
                        [](const ast::Field& field) { return field_i(field.member.index); }));
  return QUOTE(R"(
    @let_default
    @elements
    _vorlo::__private229::Ok(@value)
  )",
               let_default, elements, value);
}

}  // namespace

std::size_t element_count(ast::Fields fields) {
  return count_if(fields, [](const ast::Field& field) { return !field.attrs.skip_deserializing; });
}

Tokens visit_seq_method(const Tokens& path, const Parameters& params, ast::Fields fields,
                        ast::Shape shape, const attr::Container& attrs,
                        const std::string& expecting) {
  const Tokens binding = element_count(fields) == 0 ? QUOTE("_") : QUOTE("mut __seq");
  const Tokens method =
      access_method(params, {"visit_seq"}, binding, {"SeqAccess"},
                    deserialize_seq(path, params, fields, shape, attrs, expecting));
  return QUOTE("#[inline] @method", method);
}

}  // namespace vorlo::de
