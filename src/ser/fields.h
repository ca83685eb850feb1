// Writing fields one by one into `__vorlo_state`, for structs and variants alike.
#pragma once

#include "codegen/fragment.h"
#include "ser/parameters.h"

namespace vorlo::ser {

// How code reaches a field: through `self`, or by the name that a variant's pattern gave it.
enum class Access { Member, Binding };

// The runtime traits that `__vorlo_state` may have, and the method of each that takes one field.
struct StructTrait {
  const char* name;
  const char* field_method;
  bool has_skip_field;

  static const StructTrait SerializeMap, SerializeStruct, SerializeStructVariant;

  Tokens serialize_field(Span span = Span::CallSite) const;
  Tokens skip_field(Span span) const;
};

struct TupleTrait {
  const char* name;
  const char* element_method;

  static const TupleTrait SerializeTuple, SerializeTupleStruct, SerializeTupleVariant;

  Tokens element_path(Span span) const;
};

// A reference to a field of the struct being serialized.
Tokens get_member(const Parameters& params, const ast::Field& field);

// A statement for each field that is not always skipped.
Tokens serialize_struct_visitor(ast::Fields fields, const Parameters& params, Access access,
                                const StructTrait& trait);
Tokens serialize_tuple_struct_visitor(ast::Fields fields, const Parameters& params, Access access,
                                      const TupleTrait& trait);

// `seed + 1 + ...`: how many fields those statements will write.
Tokens length_of(const Tokens& seed, ast::Fields fields, const Parameters& params, Access access);

// Makes `__vorlo_state` with the call `open`, runs `statements` on it and ends it.
fragment::Snippet compound_body(const Tokens& open, const Tokens& statements, const char* trait);

// The same for a map, whose length is not known: flattened fields bring any number of entries.
fragment::Snippet map_body(const Tokens& statements);

}  // namespace vorlo::ser
