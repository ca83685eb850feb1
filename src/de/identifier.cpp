#include "de/identifier.h"

#include <vector>

#include "de/value.h"
#include "de/visitor.h"
#include "tokens/quote.h"

namespace vorlo::de::identifier {
namespace {

Tokens read_identifier(const Ident& visitor) {
  return QUOTE("_vorlo::Deserializer::deserialize_identifier(__deserializer, @visitor)", visitor);
}

// The last variant of a field identifier may be a newtype, which is deserialized from `name`.
Tokens newtype_catch_all(const Tokens& variant, const Tokens& name) {
  return QUOTE(R"(
    _vorlo::__private229::Result::map(
        _vorlo::Deserialize::deserialize(
            _vorlo::__private229::de::IdentifierDeserializer::from(@name)
        ),
        @variant
    )
  )",
               name, variant);
}

void set_catch_all(Identifiers& identifiers, const Parameters& params, const ast::Variant& last) {
  const Tokens variant = variant_path(params, last.ident);
  if (last.attrs.other) {
    identifiers.catch_all = QUOTE("_vorlo::__private229::Ok(@variant)", variant);
  } else if (last.shape == ast::Shape::Newtype) {
    identifiers.catch_all = newtype_catch_all(variant, QUOTE("__value"));
    identifiers.borrowed_catch_all =
        newtype_catch_all(variant, QUOTE("_vorlo::__private229::de::Borrowed(__value)"));
  }
}

}  // namespace

Tokens known_names_const(attr::IdentifierKind kind, FieldsWithAliases known) {
  const Tokens names = join(known, ",", [](const FieldWithAliases& entry) {
    return join(entry.aliases, ",", to_tokens<name::Name>);
  });
  return names_const({kind == attr::IdentifierKind::Variant ? "VARIANTS" : "FIELDS"}, names);
}

// These items do not depend on the user's generics, so their `'de` is always a parameter.
Tokens deserialize_generated(const Identifiers& identifiers, const Tokens& catch_all_variant) {
  const Lifetime de_lifetime{{"de"}};
  const Tokens generics = identifiers.collect_other ? QUOTE("<'de>") : Tokens();
  const Tokens variants = terminate_each(identifiers.known, ",",
                                         [](const FieldWithAliases& entry) { return entry.ident; });
  const Tokens methods =
      deserialize_identifier(identifiers, QUOTE("__Field"), de_lifetime, std::nullopt);
  const Tokens deserialize =
      deserialize_fn({}, QUOTE("Self"), de_lifetime, read_identifier({"__FieldVisitor"}));
  return QUOTE(R"(
    #[allow(non_camel_case_types)]
    #[doc(hidden)]
    enum __Field @generics {
        @variants
        @catch_all_variant
    }

    #[doc(hidden)]
    struct __FieldVisitor;

    #[automatically_derived]
    impl<'de> _vorlo::de::Visitor<'de> for __FieldVisitor {
        type Value = __Field @generics;
        @methods
    }

    #[automatically_derived]
    impl<'de> _vorlo::Deserialize<'de> for __Field @generics {
        #[inline]
        @deserialize
    }
  )",
               generics, variants, catch_all_variant, methods, deserialize);
}

fragment::Snippet deserialize_custom(const Parameters& params, ast::Variants variants,
                                     const attr::Container& attrs) {
  Identifiers identifiers{.kind = attrs.identifier, .known = {}};
  if (!variants.empty()) set_catch_all(identifiers, params, variants.back());
  std::vector<FieldWithAliases> known;
  for (const ast::Variant& variant :
       variants.first(variants.size() - (identifiers.catch_all ? 1 : 0))) {
    known.push_back({variant.ident, variant.attrs.name.aliases});
  }
  identifiers.known = known;

  const Ident name{"__FieldVisitor"};
  const Tokens names =
      identifiers.catch_all ? Tokens() : known_names_const(attrs.identifier, known);
  const Tokens methods = deserialize_identifier(identifiers, to_tokens(params.this_value),
                                                params.de_lifetime(), attrs.expecting);
  const Tokens definition = define_visitor(params, methods, name);
  const Tokens visitor = visitor_value(params, name);
  const Tokens read = read_identifier({"__visitor"});
  return fragment::Snippet::statements(QUOTE(R"(
    @names
    @definition
    let __visitor = @visitor;
    @read
  )",
                                             names, definition, visitor, read));
}

}  // namespace vorlo::de::identifier
