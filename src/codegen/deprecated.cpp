/*
 * Looks through the attributes of the item and its variants for `deprecated`, or for an `allow`
 * that lists it, and gives the attribute that the generated impl needs in that case.
 */
#include "codegen/deprecated.h"

#include "support/search.h"
#include "syntax/meta.h"
#include "tokens/quote.h"

namespace vorlo::deprecated {
namespace {

bool allows_deprecated(const syntax::Attribute& attribute) {
  if (!syntax::path_is(attribute.path, "allow")) return false;
  // Set from inside the callback, so a match survives an error later in the list.
  // `allow(deprecated, ...)` still counts if what follows cannot be parsed.
  bool found = false;
  try {
    syntax::for_each_entry(syntax::attribute_list(attribute), [&](const syntax::Meta& lint) {
      found |= syntax::path_is(lint.path, "deprecated");
    });
  } catch (const syntax::Error&) {
    // The attribute is the compiler's to judge. What came before the surprise still counts.
  }
  return found;
}

bool contains_deprecated(const std::vector<syntax::Attribute>& attrs) {
  return any_of(attrs, [](const syntax::Attribute& attribute) {
    return syntax::path_is(attribute.path, "deprecated") || allows_deprecated(attribute);
  });
}

}  // namespace

Tokens allow_deprecated(const syntax::DeriveInput& input) {
  const bool in_variant = any_of(input.variants, [](const syntax::Variant& variant) {
    return contains_deprecated(variant.attrs);
  });
  // Empty tokens leave no trace in the template they are put into.
  return contains_deprecated(input.attrs) || in_variant ? QUOTE("#[allow(deprecated)]") : Tokens();
}

}  // namespace vorlo::deprecated
