#include "de/enum_.h"

#include "de/enum_adjacently.h"
#include "de/enum_externally.h"
#include "de/enum_internally.h"
#include "de/enum_untagged.h"
#include "support/bug.h"
#include "support/search.h"
#include "tokens/quote.h"

namespace vorlo::de::enum_ {
namespace {

// Reads `variants` in the container's representation, whether or not they are marked `untagged`.
fragment::Snippet deserialize_homogeneous_enum(const Parameters& params, ast::Variants variants,
                                               const attr::Container& attrs) {
  switch (attrs.tag.kind) {
    case attr::TagType::Kind::External:
      return enum_externally::deserialize(params, variants, attrs);
    case attr::TagType::Kind::Internal:
      return enum_internally::deserialize(params, variants, attrs);
    case attr::TagType::Kind::Adjacent:
      return enum_adjacently::deserialize(params, variants, attrs);
    case attr::TagType::Kind::Untagged:
      return enum_untagged::deserialize(params, variants, attrs);
  }
  unreachable();
}

}  // namespace

fragment::Snippet deserialize(const Parameters& params, ast::Variants variants,
                              const attr::Container& attrs) {
  // The untagged ones are all at the end.
  const std::size_t tagged_count =
      count_if(variants, [](const ast::Variant& variant) { return !variant.attrs.untagged; });
  if (tagged_count == variants.size()) return deserialize_homogeneous_enum(params, variants, attrs);

  // The closure keeps a `?` in the tagged part from ending the whole function.
  const fragment::Expr tagged{
      deserialize_homogeneous_enum(params, variants.first(tagged_count), attrs)};
  const Tokens first_attempt = QUOTE(R"(
    if let _vorlo::__private229::Result::<_, __D::Error>::Ok(__ok) = (|| @tagged)() {
        return _vorlo::__private229::Ok(__ok);
    }
  )",
                                     tagged);
  return enum_untagged::deserialize(params, variants.subspan(tagged_count), attrs, first_attempt);
}

}  // namespace vorlo::de::enum_
