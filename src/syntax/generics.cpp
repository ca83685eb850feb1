/*
 * Prints generic parameters and where clauses for generated code, and extends them with further
 * lifetimes and bounds. The angle-bracketed forms share one walk over the parameters, which is
 * handed the way to print a single one: with its bounds but no default, or as a bare argument.
 * Bounds added beforehand are stored as tokens, so the printers show them like the user's own.
 */
#include "syntax/generics.h"

#include "tokens/quote.h"

namespace vorlo::syntax {
namespace {

Tokens without_default(const GenericParam& param) {
  const Tokens name = as_argument(param);
  const TokenRange& after_colon =
      param.kind == GenericParam::Kind::Const ? param.const_type : param.bounds.tokens;
  if (after_colon.empty()) return QUOTE("@prefix @name", param.prefix, name);
  return QUOTE_AT(param.colon, "@prefix @name: @after_colon", param.prefix, name, after_colon);
}

// The bounds as they must be written before a further `+`.
Tokens closed(const Bounds& bounds) {
  if (bounds.open_bound.empty()) return to_tokens(bounds.tokens);
  // The open bound is the tail of the tokens, and what precedes it keeps its `+`. With `B` open,
  // `A + B` becomes `A + (B)`.
  const TokenRange others = bounds.tokens.slice(bounds.tokens.begin(), bounds.open_bound.begin());
  return QUOTE("@others (@open_bound)", others, bounds.open_bound);
}

// The user's own comma, or one of ours where another entry follows.
void print_comma(std::optional<Span> comma, bool is_last, Tokens& out) {
  if (comma || !is_last) out.push_operator(",", comma.value_or(Span::CallSite));
}

// Lifetimes come first, as the compiler demands.
Tokens angle_bracketed(const Generics& generics, Tokens (*form)(const GenericParam&)) {
  Tokens out;
  if (generics.params.empty()) return out;
  out.push_operator("<", generics.open);
  // Counts over both passes, so the last entry printed, not the last declared, may go without a
  // comma. For `<T, 'a>` one is left after `'a`, which therefore gets a comma.
  std::size_t left = generics.params.size();
  for (const bool lifetimes : {true, false}) {
    for (const GenericParam& param : generics.params) {
      if ((param.kind == GenericParam::Kind::Lifetime) != lifetimes) continue;
      out += form(param);
      print_comma(param.comma, --left == 0, out);
    }
  }
  out.push_operator(">", generics.close);
  return out;
}

}  // namespace

GenericParam lifetime_param(const Lifetime& lifetime) {
  return {.kind = GenericParam::Kind::Lifetime,
          .apostrophe = lifetime.apostrophe,
          .ident = lifetime.ident};
}

void push_bound(GenericParam& param, const Lifetime& lifetime) {
  Bounds& bounds = param.bounds;
  Tokens extended = closed(bounds);
  // Bounds that are empty or already end in `+` need no other: `A +` becomes `A + 'a`.
  if (bounds.ends_in_bound) extended.push_operator("+");
  print_tokens(lifetime, extended);
  // Must read the old tokens, before they are replaced below: any earlier bound is now followed by
  // a `+`.
  bounds.has_plus = !bounds.tokens.empty();
  bounds.ends_in_bound = true;
  bounds.open_bound = {};
  bounds.tokens = TokenRange(std::move(extended));
}

Tokens as_argument(const GenericParam& param) {
  if (param.kind != GenericParam::Kind::Lifetime) return to_tokens(param.ident);
  return to_tokens(Lifetime{param.ident, param.apostrophe});
}

Tokens impl_generics(const Generics& generics) {
  return angle_bracketed(generics, without_default);
}

Tokens type_generics(const Generics& generics) { return angle_bracketed(generics, as_argument); }

Tokens turbofish(const Generics& generics) {
  const Tokens arguments = type_generics(generics);
  return arguments.empty() ? arguments : QUOTE("::@arguments", arguments);
}

Tokens where_clause(const Generics& generics) {
  if (generics.predicates.empty()) return {};
  Tokens out = QUOTE_AT(generics.where_keyword, "where");
  for (const WherePredicate& predicate : generics.predicates) {
    print_tokens(predicate.tokens, out);
    print_comma(predicate.comma, &predicate == &generics.predicates.back(), out);
  }
  return out;
}

}  // namespace vorlo::syntax
