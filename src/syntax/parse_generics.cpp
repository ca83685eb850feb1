/*
 * Parses generic parameters, their bounds and where clauses, keeping for each the token range to
 * print and the few parts that generators ask about. Parameters and predicates both read their
 * bounds through one loop, which also records how the bounds end, so that a later bound can be
 * appended correctly. Each parser stops in front of the token that ends its construct, except that
 * the parameter list consumes its own `>`.
 */
#include <memory>
#include <optional>

#include "syntax/parse.h"

namespace vorlo::syntax {
namespace {

std::optional<Span> eat_comma(Cursor& input) {
  if (!input.at(",")) return std::nullopt;
  return input.expect(",");
}

bool at_bound(const Cursor& input) {
  return input.at_lifetime() || at_path(input) || input.at(Delimiter::Parenthesis) ||
         input.at("?") || input.at("for") || input.at("use");
}

Path parse_trait_bound(Cursor& input) {
  if (input.at(Delimiter::Parenthesis)) {
    // Recurses, so nested parentheses such as `((A))` give the path of `A` itself.
    return parse_whole(input.enter(Delimiter::Parenthesis), parse_trait_bound);
  }
  skip_binder(input);
  // A binder is accepted on either side of the `?`.
  if (input.eat("?")) skip_binder(input);
  return parse_path(input);
}

// Adds one bound to `bounds`, and tells whether it would take a `+` after it for its own.
bool parse_bound(Cursor& input, Bounds& bounds) {
  if (input.at_lifetime()) {
    input.take_lifetime();
    return false;
  }
  if (input.eat("use")) {
    parse_generic_arguments(input);
    return false;
  }
  // Must be asked before parsing moves the cursor. Closing parentheses keep a later `+` out of the
  // bound, whatever it ends in.
  const bool is_parenthesized = input.at(Delimiter::Parenthesis);
  bounds.traits.push_back(parse_trait_bound(input));
  return !is_parenthesized && takes_plus(bounds.traits.back());
}

Bounds parse_lifetime_bounds(Cursor& input) {
  Bounds bounds = parse_bounds(input, Plus::Taken);
  // Bounds are read in the general form first, so a trait among them is reported here, at its own
  // tokens.
  if (!bounds.traits.empty()) Cursor(bounds.traits.front().tokens, input.span()).fail("a lifetime");
  return bounds;
}

GenericParam::Kind parse_param_kind(Cursor& input) {
  // Only `const` is consumed here, which puts it in the parameter's prefix. A lifetime or a name
  // stays for the next step to read.
  if (input.eat("const")) return GenericParam::Kind::Const;
  if (input.at_lifetime()) return GenericParam::Kind::Lifetime;
  if (!input.at_name()) input.fail("a generic parameter");
  return GenericParam::Kind::Type;
}

// `'a: 'b`, `T: Bound` or `N: usize`
void parse_name_and_bounds(Cursor& input, GenericParam& param) {
  if (param.kind == GenericParam::Kind::Lifetime) {
    const Lifetime lifetime = input.take_lifetime();
    param.apostrophe = lifetime.apostrophe;
    param.ident = lifetime.ident;
  } else {
    param.ident = input.take_name();
  }
  // A const parameter goes on without a colon so that `expect` reports it, since its type is
  // mandatory. The other kinds may end after the name.
  if (param.kind != GenericParam::Kind::Const && !input.at(":")) return;
  param.colon = input.expect(":");
  switch (param.kind) {
    case GenericParam::Kind::Lifetime:
      param.bounds = parse_lifetime_bounds(input);
      break;
    case GenericParam::Kind::Type:
      param.bounds = parse_bounds(input, Plus::Taken);
      break;
    case GenericParam::Kind::Const:
      param.const_type = parse_type(input).tokens;
      break;
  }
}

TokenRange parse_default(Cursor& input) {
  const std::size_t start = input.position();
  // A constant that is named parses as a type.
  if (input.eat("=") && !skip_const_argument(input)) parse_type(input);
  // Without an `=` nothing was consumed, and the range is empty.
  return input.since(start);
}

GenericParam parse_generic_param(Cursor& input) {
  GenericParam param;
  const std::size_t start = input.position();
  parse_attributes(input);
  param.kind = parse_param_kind(input);
  param.prefix = input.since(start);
  parse_name_and_bounds(input, param);
  if (param.kind != GenericParam::Kind::Lifetime) param.default_ = parse_default(input);
  // Taken before the comma is eaten, so that errors about the parameter do not underline it.
  param.spans = input.since(start).spans();
  param.comma = eat_comma(input);
  return param;
}

WherePredicate parse_where_predicate(Cursor& input) {
  WherePredicate predicate;
  const std::size_t start = input.position();
  if (input.at_lifetime()) {
    input.take_lifetime();
    input.expect(":");
    parse_lifetime_bounds(input);
  } else {
    skip_binder(input);
    predicate.bounded_type = std::make_shared<Type>(parse_type(input));
    input.expect(":");
    predicate.traits = parse_bounds(input, Plus::Taken).traits;
  }
  predicate.tokens = input.since(start);
  predicate.comma = eat_comma(input);
  return predicate;
}

}  // namespace

Generics parse_generic_params(Cursor& input) {
  Generics generics;
  if (!input.at("<")) return generics;
  const Cursor::Nesting nesting(input);
  generics.open = input.expect("<");
  while (!input.at(">")) {
    generics.params.push_back(parse_generic_param(input));
    // The comma may be left out only before `>`: `<T, U>` and `<T, U,>` pass, `<T U>` fails at
    // `U`.
    if (!generics.params.back().comma && !input.at(">")) input.fail("`,` or `>`");
  }
  generics.close = input.expect(">");
  return generics;
}

void parse_where_clause(Cursor& input, Generics& generics) {
  if (!input.at("where")) return;
  generics.where_keyword = input.expect("where");
  generics.predicates = parse_where_predicates(input);
}

std::vector<WherePredicate> parse_where_predicates(Cursor& input) {
  const auto at_clause_end = [&] {
    return input.at_end() || input.at(";") || input.at(Delimiter::Brace);
  };
  std::vector<WherePredicate> predicates;
  while (!at_clause_end()) {
    predicates.push_back(parse_where_predicate(input));
    if (!predicates.back().comma && !at_clause_end()) input.fail("`,`");
  }
  return predicates;
}

Bounds parse_bounds(Cursor& input, Plus plus) {
  const Cursor::Nesting nesting(input);
  Bounds bounds;
  const std::size_t start = input.position();
  while (!bounds.ends_in_bound && at_bound(input)) {
    // A copy that stays at the start of the bound while `input` moves on.
    const Cursor bound = input;
    const bool is_open = parse_bound(input, bounds);
    // For `A + B` this is false after `A` and true after `B`, which ends the loop. For `A +` it
    // stays false and the loop ends because no bound follows. With `Plus::Left` one bound is the
    // limit, and its `+` is not consumed.
    bounds.ends_in_bound = plus == Plus::Left || !input.eat("+");
    bounds.has_plus |= !bounds.ends_in_bound;
    if (is_open && bounds.ends_in_bound) {
      bounds.open_bound = input.since(bound.position());
    } else if (is_open && bound.at(Delimiter::Invisible)) {
      // The `+` was read as lying outside the group. Marking the group makes it print as
      // parentheses, which keeps it outside.
      bound.mark_loose_group();  // `$path + Sync`
    }
  }
  bounds.tokens = input.since(start);
  return bounds;
}

void skip_binder(Cursor& input) {
  if (!input.eat("for")) return;
  // Checked here because the parameter parser takes a missing `<` for an empty list.
  if (!input.at("<")) input.fail("`<`");
  parse_generic_params(input);
}

}  // namespace vorlo::syntax
