#include "de/unit.h"

#include "de/visitor.h"
#include "support/format.h"
#include "tokens/quote.h"

namespace vorlo::de::unit {

fragment::Snippet deserialize(const Parameters& params, const attr::Container& attrs) {
  const Tokens expecting =
      expecting_method(attrs.expecting.value_or(format("unit struct {}", params.type_name())));
  const Tokens visit_unit =
      value_method({"visit_unit"}, QUOTE("self"),
                   QUOTE("_vorlo::__private229::Ok(@this_value)", params.this_value));
  const Tokens definition =
      define_visitor(params, QUOTE("@expecting #[inline] @visit_unit", expecting, visit_unit));
  const Tokens visitor = visitor_value(params);
  return fragment::Snippet::statements(QUOTE(R"(
    @definition
    _vorlo::Deserializer::deserialize_unit_struct(__deserializer, @deserialize_name, @visitor,)
  )",
                                             definition, attrs.name.deserialize_name, visitor));
}

}  // namespace vorlo::de::unit
