#include "internals/ast.h"

#include "support/bug.h"
#include "support/search.h"
#include "tokens/literal.h"

namespace vorlo::ast {

void print_tokens(const Member& member, Tokens& out) {
  if (member.ident) return print_tokens(*member.ident, out);
  out += integer_literal(member.index);
}

std::vector<const Field*> Data::all_fields() const {
  std::vector<const Field*> all;
  for (const Field& field : fields) all.push_back(&field);
  for (const Variant& variant : variants) {
    for (const Field& field : variant.fields) all.push_back(&field);
  }
  return all;
}

bool Data::has_getter() const {
  return any_of(all_fields(), [](const Field* field) { return field->attrs.getter.has_value(); });
}

const Field& Data::transparent_field() const {
  for (const Field& field : fields) {
    if (field.attrs.transparent) return field;
  }
  unreachable();
}

}  // namespace vorlo::ast
