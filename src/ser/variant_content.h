// Writing what a variant holds, once its pattern has bound the fields.
#pragma once

#include <string_view>

#include "codegen/fragment.h"
#include "ser/parameters.h"

namespace vorlo::ser {

enum class TupleVariantMode { ExternallyTagged, Untagged };

struct StructVariantMode {
  enum class Kind { ExternallyTagged, InternallyTagged, Untagged };

  Kind kind;
  std::string_view tag{};  // InternallyTagged
};

// The variant's shape in data: a newtype whose field is skipped holds nothing.
ast::Shape serialized_shape(const ast::Variant& variant);

// `"Enum", 0u32, "Variant"`: how the runtime's `serialize_*_variant` methods identify a variant.
Tokens variant_identity(const name::Name& enum_name, const ast::Variant& variant);

// The one value that a newtype variant, or a variant with `serialize_with`, comes down to.
struct SingleValue {
  Tokens value;
  Span span;  // of the function that receives it
};

std::optional<SingleValue> single_value(const Parameters& params, const ast::Variant& variant);

fragment::Snippet serialize_tuple_variant(TupleVariantMode mode, const Parameters& params,
                                          const ast::Variant& variant, const name::Name& name);
fragment::Snippet serialize_struct_variant(StructVariantMode mode, const Parameters& params,
                                           const ast::Variant& variant, const name::Name& name);

// The content with no tag at all. `name` is what a struct variant calls itself.
fragment::Snippet serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const name::Name& name);

// A struct of the entry `tag: tag_value` and, unless it is empty, the one that the statement
// `content` writes to `__struct`.
fragment::Snippet tag_struct(const name::Name& name, std::string_view tag, const Tokens& tag_value,
                             const Tokens& content = {});

}  // namespace vorlo::ser
