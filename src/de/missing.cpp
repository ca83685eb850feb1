#include "de/missing.h"

#include "codegen/private.h"
#include "de/map_access.h"
#include "tokens/quote.h"

namespace vorlo::de {
namespace {

Tokens missing_value(const ast::Field& field, const attr::Container& attrs) {
  const attr::Default& own = field.attrs.default_;
  if (own.kind == attr::Default::Kind::Path) return call_default(own.path);
  if (own.kind == attr::Default::Kind::Default) {
    const Tokens default_ = default_fn(field.span());
    return QUOTE("@default_()", default_);
  }
  if (!attrs.default_.is_none()) return QUOTE("__default.@member", field.member);

  const name::Name& name = field.attrs.name.deserialize_name;
  if (field.attrs.deserialize_with) {  // the field's type need not be `Deserialize`
    const Tokens error = missing_entry(name);
    return QUOTE("return @error", error);
  }
  const Tokens missing_field = missing_field_fn(field.span());
  return QUOTE("@missing_field(@name)?", missing_field, name);
}

}  // namespace

Tokens call_default(const attr::ExprPath& path) { return QUOTE_AT(path.span(), "@path()", path); }

Tokens default_fn(Span span) {
  const Ident private_ = private_::ident();
  return QUOTE_AT(span, "_vorlo::@private_::Default::default", private_);
}

Tokens missing_field_fn(Span span) {
  const Ident private_ = private_::ident();
  return QUOTE_AT(span, "_vorlo::@private_::de::missing_field", private_);
}

Tokens let_container_default(const attr::Container& attrs) {
  const attr::Default& default_ = attrs.default_;
  if (default_.is_none()) return {};
  const bool is_path = default_.kind == attr::Default::Kind::Path;
  const Span span = is_path ? default_.path.span() : Span::CallSite;
  const Tokens function = is_path ? to_tokens(default_.path) : default_fn(span);
  // At the path's span the local would not resolve if the path is a `macro_rules!` argument.
  const Ident local{"__default"};
  return QUOTE_AT(span, "let @local: Self::Value = @function();", local, function);
}

fragment::Snippet expr_is_missing(const ast::Field& field, const attr::Container& attrs) {
  return fragment::Snippet::expression(missing_value(field, attrs));
}

}  // namespace vorlo::de
