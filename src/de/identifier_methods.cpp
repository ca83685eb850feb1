// The methods of an identifier visitor: an identifier may arrive as an index, a string or bytes.
#include <string_view>

#include "de/identifier.h"
#include "de/visitor.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::de::identifier {
namespace {

std::string_view noun(const Identifiers& identifiers) {
  return identifiers.kind == attr::IdentifierKind::Variant ? "variant" : "field";
}

Tokens arm(const Tokens& pattern, const Tokens& enum_path, const FieldWithAliases& entry) {
  return QUOTE("@pattern => _vorlo::__private229::Ok(@enum_path::@ident),", pattern, enum_path,
               entry.ident);
}

Tokens name_arms(const Identifiers& identifiers, const Tokens& enum_path,
                 Tokens (*literal)(const name::Name&)) {
  return concat(identifiers.known, [&](const FieldWithAliases& entry) {
    return concat(entry.aliases,
                  [&](const name::Name& alias) { return arm(literal(alias), enum_path, entry); });
  });
}

Tokens index_out_of_range(const Identifiers& identifiers) {
  const std::string expected =
      format("{} index 0 <= i < {}", noun(identifiers), decimal(identifiers.known.size()));
  return QUOTE(R"(
    _vorlo::__private229::Err(_vorlo::de::Error::invalid_value(
        _vorlo::de::Unexpected::Unsigned(__value),
        &@expected,
    ))
  )",
               expected);
}

Tokens visit_index(const Identifiers& identifiers, const Tokens& enum_path) {
  std::size_t index = 0;
  const Tokens arms = concat(identifiers.known, [&](const FieldWithAliases& entry) {
    return arm(integer_literal(index++, "u64"), enum_path, entry);
  });
  const Tokens unknown =
      identifiers.catch_all ? *identifiers.catch_all : index_out_of_range(identifiers);
  return value_method({"visit_u64"}, QUOTE("self, __value: u64"),
                      QUOTE("match __value { @arms _ => @unknown, }", arms, unknown));
}

Tokens collecting_method(const Ident& method, const Tokens& parameters, const Tokens& content) {
  return value_method(method, parameters,
                      QUOTE(R"(
    _vorlo::__private229::Ok(__Field::__other(_vorlo::__private229::de::Content::@content))
  )",
                            content));
}

// A flattened map may have keys of any type, so here a number is a key and not an index.
Tokens collect_scalars() {
  struct Scalar {
    const char* type;
    const char* content_variant;
  };
  constexpr Scalar scalars[] = {{"bool", "Bool"}, {"i8", "I8"},   {"i16", "I16"}, {"i32", "I32"},
                                {"i64", "I64"},   {"u8", "U8"},   {"u16", "U16"}, {"u32", "U32"},
                                {"u64", "U64"},   {"f32", "F32"}, {"f64", "F64"}, {"char", "Char"}};
  Tokens methods = concat(scalars, [](const Scalar& scalar) {
    const Ident type{scalar.type};
    const Ident variant{scalar.content_variant};
    return collecting_method({format("visit_{}", scalar.type)}, QUOTE("self, __value: @type", type),
                             QUOTE("@variant(__value)", variant));
  });
  methods += collecting_method({"visit_unit"}, QUOTE("self"), QUOTE("Unit"));
  return methods;
}

Tokens unknown_name(const Identifiers& identifiers) {
  if (identifiers.catch_all) return *identifiers.catch_all;
  if (identifiers.kind == attr::IdentifierKind::Variant) {
    return QUOTE(
        "_vorlo::__private229::Err(_vorlo::de::Error::unknown_variant(__value, VARIANTS))");
  }
  return QUOTE("_vorlo::__private229::Err(_vorlo::de::Error::unknown_field(__value, FIELDS))");
}

// One of the four ways in which a name arrives.
struct NameForm {
  Ident method;
  Tokens type;
  Tokens content;  // buffers `__value`
  bool is_bytes = false;
  bool is_borrowed = false;
};

// Makes `__value` what the result for an unknown name expects it to be.
Tokens convert_unknown(const Identifiers& identifiers, const NameForm& form) {
  if (identifiers.collect_other) {
    return QUOTE("let __value = _vorlo::__private229::de::Content::@content;", form.content);
  }
  if (identifiers.catch_all || !form.is_bytes) return {};
  return QUOTE("let __value = &_vorlo::__private229::from_utf8_lossy(__value);");
}

Tokens visit_name(const Identifiers& identifiers, const Tokens& enum_path, const NameForm& form) {
  const auto as_bytes = [](const name::Name& name) { return byte_string_literal(name.value); };
  const Tokens arms =
      name_arms(identifiers, enum_path, form.is_bytes ? +as_bytes : to_tokens<name::Name>);
  const Tokens convert = convert_unknown(identifiers, form);
  const Tokens unknown = form.is_borrowed && identifiers.borrowed_catch_all
                             ? *identifiers.borrowed_catch_all
                             : unknown_name(identifiers);
  return value_method(form.method, QUOTE("self, __value: @type", form.type),
                      QUOTE(R"(
    match __value {
        @arms
        _ => {
            @convert
            @unknown
        }
    }
  )",
                            arms, convert, unknown));
}

}  // namespace

Tokens deserialize_identifier(const Identifiers& identifiers, const Tokens& enum_path,
                              const Lifetime& de_lifetime,
                              const std::optional<std::string>& expecting) {
  Tokens methods = expecting_method(expecting.value_or(format("{} identifier", noun(identifiers))));
  methods += identifiers.collect_other ? collect_scalars() : visit_index(identifiers, enum_path);

  const auto add = [&](const NameForm& form) {
    methods += visit_name(identifiers, enum_path, form);
  };
  add({.method = {"visit_str"},
       .type = QUOTE("&str"),
       .content = QUOTE("String(_vorlo::__private229::ToString::to_string(__value))")});
  add({.method = {"visit_bytes"},
       .type = QUOTE("&[u8]"),
       .content = QUOTE("ByteBuf(__value.to_vec())"),
       .is_bytes = true});
  if (!identifiers.borrowed_catch_all && !identifiers.collect_other) return methods;
  add({.method = {"visit_borrowed_str"},
       .type = QUOTE("&@de_lifetime str", de_lifetime),
       .content = QUOTE("Str(__value)"),
       .is_borrowed = true});
  add({.method = {"visit_borrowed_bytes"},
       .type = QUOTE("&@de_lifetime [u8]", de_lifetime),
       .content = QUOTE("Bytes(__value)"),
       .is_bytes = true,
       .is_borrowed = true});
  return methods;
}

}  // namespace vorlo::de::identifier
