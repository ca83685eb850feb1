/*
 * Generates the reader of an enum whose tag and content are two entries side by side. The output
 * defines the `__Field` enum of tags, a `__Seed` that reads the content once the tag is known, and
 * a visitor that accepts a map or a sequence. The map method's body comes from visit_map_body. The
 * templates are tied together by the names they share, such as `__Seed`, `__Field`, `VARIANTS` and
 * `FIELDS`, so a name must be changed in all of them at once.
 */
#include "de/enum_adjacently.h"

#include "de/enum_adjacently_map.h"
#include "de/enum_untagged.h"
#include "de/enum_variants.h"
#include "de/visitor.h"
#include "support/format.h"

namespace vorlo::de::enum_adjacently {
namespace {

Tokens define_seed(const Parameters& params, ast::Variants variants, const attr::Container& attrs) {
  const Ident name{"__Seed"};
  // The tag decides which type the content has, so each arm holds the whole reader of one
  // variant's content.
  const Tokens arms = enum_::tag_arms(variants, [&](const ast::Variant& variant) {
    return enum_untagged::deserialize_variant(params, variant, attrs);
  });
  Tokens items = helper_struct(params, name, QUOTE("variant: __Field,"));
  // `self.variant` is the tag that seed_value puts in.
  items += seed_impl(params, name, QUOTE("match self.variant { @arms }", arms));
  return items;
}

Tokens visit_seq_body() {
  // `__variant` is bound by the outer arm of the template, so the seed can stand only inside that
  // arm.
  const Tokens seed = seed_value(QUOTE("__variant"));
  // The order is fixed here, tag and then content, so nothing has to be buffered. An empty
  // sequence fails with length 0 and one that stops after the tag with length 1, even for a
  // variant that a map may give without content.
  return QUOTE(R"(
    match _vorlo::de::SeqAccess::next_element(&mut __seq) {
        _vorlo::__private229::Ok(_vorlo::__private229::Some(__variant)) => {
            match _vorlo::de::SeqAccess::next_element_seed(&mut __seq, @seed,) {
                _vorlo::__private229::Ok(_vorlo::__private229::Some(__ret)) =>
                    _vorlo::__private229::Ok(__ret),
                _vorlo::__private229::Ok(_vorlo::__private229::None) => {
                    _vorlo::__private229::Err(_vorlo::de::Error::invalid_length(1, &self))
                }
                _vorlo::__private229::Err(__err) => _vorlo::__private229::Err(__err),
            }
        }
        _vorlo::__private229::Ok(_vorlo::__private229::None) => {
            _vorlo::__private229::Err(_vorlo::de::Error::invalid_length(0, &self))
        }
        _vorlo::__private229::Err(__err) => _vorlo::__private229::Err(__err),
    }
  )",
               seed);
}

Tokens visitor_methods(const Parameters& params, ast::Variants variants,
                       const attr::Container& attrs) {
  Tokens methods = expecting_method(
      attrs.expecting.value_or(format("adjacently tagged enum {}", params.type_name())));
  methods += access_method(params, {"visit_map"}, QUOTE("mut __map"), {"MapAccess"},
                           visit_map_body(params, variants, attrs));
  // A format that does not write field names may present a struct as a sequence, so the visitor
  // takes both.
  methods +=
      access_method(params, {"visit_seq"}, QUOTE("mut __seq"), {"SeqAccess"}, visit_seq_body());
  return methods;
}

}  // namespace

fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs) {
  // Defines the `VARIANTS` that the code for reading the tag in a map refers to.
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  const Tokens seed = define_seed(params, variants, attrs);
  const Tokens definition = define_visitor(params, visitor_methods(params, variants, attrs));
  // Tag before content, the order in which visit_seq reads them.
  const Tokens fields_const =
      names_const({"FIELDS"}, QUOTE("@tag, @content", attrs.tag.tag, attrs.tag.content));
  const Tokens visitor = visitor_value(params);
  // The snippet is a list of items that ends in a call, so it has to be printed as statements and
  // not as a bare expression.
  return fragment::Snippet::statements(QUOTE(R"(
    @identifier_enum
    @variants_const
    @seed
    @definition
    @fields_const
    _vorlo::Deserializer::deserialize_struct(__deserializer, @deserialize_name, FIELDS, @visitor,)
  )",
                                             tags.identifier_enum, tags.variants_const, seed,
                                             definition, fields_const, attrs.name.deserialize_name,
                                             visitor));
}

}  // namespace vorlo::de::enum_adjacently
