#include "de/map_access.h"

#include "tokens/ident.h"
#include "tokens/quote.h"

namespace vorlo::de {
namespace {

Tokens entry_error(const Ident& kind, const name::Name& name) {
  return QUOTE("_vorlo::__private229::Err(<__A::Error as _vorlo::de::Error>::@kind(@name))", kind,
               name);
}

}  // namespace

Tokens missing_entry(const name::Name& name) { return entry_error({"missing_field"}, name); }
Tokens duplicate_entry(const name::Name& name) { return entry_error({"duplicate_field"}, name); }

Tokens skip_value() {
  return QUOTE("let _ = _vorlo::de::MapAccess::next_value::<_vorlo::de::IgnoredAny>(&mut __map)?;");
}

Tokens buffer_value() {
  return QUOTE(R"(
    _vorlo::de::MapAccess::next_value_seed(
        &mut __map,
        _vorlo::__private229::de::ContentVisitor::new()
    )?
  )");
}

}  // namespace vorlo::de
