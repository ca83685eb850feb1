/*
 * Parses Rust paths, with the generic arguments, qualified selves and macro arguments that hang on
 * them, from a `Cursor`. Types and expressions share one loop over segments, and a `PathStyle`
 * decides whether `<` opens arguments at once or needs a `::` before it. Control runs in a circle:
 * the arguments of a segment hold types, and parsing a type comes back here for its path.
 * Functions that take a `Cursor&` consume what they parse, while those that take a const reference
 * or a copy only look ahead.
 */
#include <memory>
#include <utility>

#include "syntax/parse.h"

namespace vorlo::syntax {
namespace {

bool at_segment(const Cursor& input) {
  return input.at_name() || input.at("self") || input.at("Self") || input.at("super") ||
         input.at("crate") || input.at("$crate");
}

bool at_const_argument(const Cursor& input) {
  return input.at(TokenKind::Literal) || input.at("true") || input.at("false") || input.at("-") ||
         input.at(Delimiter::Brace);
}

// Works on a copy, so the lifetime taken here to see what follows is still there for the caller.
bool at_lifetime_argument(Cursor input) {
  if (!input.at_lifetime()) return false;
  input.take_lifetime();
  return !input.at("+");  // `'a + Trait` is a type
}

// `Item` or `Item<'a>`
bool names_associated_item(const Type& type) {
  const Type& inner = peel_none_groups(type);
  return inner.kind == Type::Kind::Path && !inner.path.path.has_leading_colon &&
         inner.path.path.segments.size() == 1;
}

// `kind` stays at its default, Other, for constants, `N = 1` and `Item: Bound`. The last two leave
// their name behind in `type`, so ask `has_type()` before using it.
void parse_generic_argument(Cursor& input, GenericArgument& argument) {
  if (at_lifetime_argument(input)) {
    argument.kind = GenericArgument::Kind::Lifetime;
    argument.lifetime = input.take_lifetime();
    return;
  }
  if (skip_const_argument(input)) return;
  argument.type = parse_type(input);
  // `Item`, `Item = T` and `Item: Bound` look alike up to this point, so the name is parsed as a
  // type first and sorted out by the token after it.
  const bool is_associated = names_associated_item(argument.type);
  if (is_associated && input.eat(":")) {
    parse_bounds(input, Plus::Taken);
  } else if (!is_associated || !input.eat("=")) {
    argument.kind = GenericArgument::Kind::Type;
  } else if (!skip_const_argument(input)) {
    argument.kind = GenericArgument::Kind::Binding;
    // For `Item = u8` this overwrites the `Item` parsed above with `u8`.
    argument.type = parse_type(input);
  }
}

// `(A, B) -> C`
void parse_parenthesized_arguments(Cursor& input, PathSegment& segment) {
  const auto push = [&](Type type) {
    segment.arguments.push_back({.kind = GenericArgument::Kind::Type, .type = std::move(type)});
  };
  parse_list(input.enter(Delimiter::Parenthesis), [&](Cursor& list) { push(parse_type(list)); });
  const Cursor::Nesting nesting(input);
  segment.has_return_type = input.eat("->");
  // Pushed last, so `arguments.back()` is the return type, as `takes_plus` expects. A `+` is left
  // alone: in `Fn() -> A + Send` it belongs to the bounds around `Fn`.
  if (segment.has_return_type) push(parse_operand_type(input));
}

PathSegment::Arguments arguments_ahead(Cursor input, PathStyle style) {
  const bool has_turbofish = input.eat("::");
  // In an expression `a < b` is a comparison, so arguments count only after `::`. In a type,
  // `Vec<T>` and `Vec::<T>` both have them.
  if (style == PathStyle::Expression && !has_turbofish) return PathSegment::Arguments::None;
  if (input.at("<") && !input.at("<=") && !input.at("<<=")) {
    return PathSegment::Arguments::AngleBracketed;
  }
  const bool is_parenthesized = style == PathStyle::Type && input.at(Delimiter::Parenthesis);
  return is_parenthesized ? PathSegment::Arguments::Parenthesized : PathSegment::Arguments::None;
}

PathSegment parse_segment(Cursor& input, PathStyle style) {
  PathSegment segment;
  const std::size_t start = input.position();
  if (!at_segment(input)) input.fail("an identifier");
  segment.ident = input.take_ident();
  segment.form = arguments_ahead(input, style);
  // Without arguments the `::` leads to the next segment, and must stay for
  // `parse_further_segments`.
  if (segment.form != PathSegment::Arguments::None) input.eat("::");
  // `start + 1` skips the identifier, which is one token.
  segment.turbofish = input.since(start + 1);
  if (segment.form == PathSegment::Arguments::AngleBracketed) {
    segment.arguments = parse_generic_arguments(input);
  } else if (segment.form == PathSegment::Arguments::Parenthesized) {
    parse_parenthesized_arguments(input, segment);
  }
  segment.tokens = input.since(start);
  return segment;
}

void parse_further_segments(Cursor& input, PathStyle style, Path& path) {
  while (input.eat("::")) path.segments.push_back(parse_segment(input, style));
}

Path parse_styled_path(Cursor& input, PathStyle style) {
  Path path;
  const std::size_t start = input.position();
  if (input.at(Delimiter::Invisible)) {
    // The group has to hold a complete path, read in type style whatever `style` is. Segments
    // after it, as in `$p::Name`, are added below.
    path = parse_whole(input.enter(Delimiter::Invisible), parse_path);
  } else {
    path.has_leading_colon = input.eat("::");
    path.segments.push_back(parse_segment(input, style));
  }
  parse_further_segments(input, style, path);
  // Replaces the range that an inner path brought along, so that it also covers the group and what
  // follows.
  path.tokens = input.since(start);
  return path;
}

}  // namespace

bool at_path(const Cursor& input) {
  return at_segment(input) || input.at("::") || input.at(Delimiter::Invisible);
}

bool group_starts_path(const Cursor& input) {
  // A second cursor, because `parse_macro_arguments` consumes what it finds.
  Cursor after = input.ahead(1);
  return after.at("::") || parse_macro_arguments(after).has_value();
}

Path parse_path(Cursor& input) { return parse_styled_path(input, PathStyle::Type); }

QualifiedPath parse_qualified_path(Cursor& input, PathStyle style) {
  const std::size_t start = input.position();
  if (!input.eat("<")) return {nullptr, parse_styled_path(input, style)};

  const Cursor::Nesting nesting(input);
  QualifiedPath qualified{std::make_shared<Type>(parse_type(input)), {}};
  if (input.eat("as")) {
    qualified.path = parse_path(input);
  } else {
    qualified.path.has_leading_colon = true;
  }
  input.expect(">");
  // The loop below accepts zero segments, so without this check `<T>` alone would yield a path
  // with none.
  if (!input.at("::")) input.fail("`::`");
  parse_further_segments(input, style, qualified.path);
  // Includes the `<T as A>` in front, so printing the path prints all of it.
  qualified.path.tokens = input.since(start);
  return qualified;
}

TokenRange parse_attribute_path(Cursor& input) {
  // A macro variable may hold the path alone, or what follows it too.
  while (input.at(Delimiter::Invisible)) input.dissolve();
  const std::size_t start = input.position();
  input.eat("::");
  do {
    input.take_ident();
  } while (input.eat("::"));
  return input.since(start);
}

std::vector<GenericArgument> parse_generic_arguments(Cursor& input) {
  const Cursor::Nesting nesting(input);
  std::vector<GenericArgument> arguments;
  input.expect("<");
  while (!input.eat(">")) {
    parse_generic_argument(input, arguments.emplace_back());
    // A trailing comma is fine, as the loop then meets `>`. `<A B>` fails here.
    if (!input.eat(",") && !input.at(">")) input.fail("`,` or `>`");
  }
  return arguments;
}

bool skip_const_argument(Cursor& input) {
  if (!at_const_argument(input.peeled())) return false;
  // `-1` is two tokens: the `-` goes here, the literal with `take_tree` below.
  if (input.eat("-") && !input.peeled().at(TokenKind::Literal)) input.fail("a literal");
  input.take_tree();
  return true;
}

// Consumes nothing unless a visible group follows the `!`, so callers can try this and carry on
// after an empty result.
std::optional<TokenRange> parse_macro_arguments(Cursor& input) {
  if (!input.at("!")) return std::nullopt;
  const Cursor arguments = input.ahead(1);
  if (!arguments.at(TokenKind::Group) || arguments.at(Delimiter::Invisible)) return std::nullopt;
  input.expect("!");
  return input.take_tree();
}

Path path_from(Tokens tokens) {
  return parse_whole(Cursor(TokenRange(std::move(tokens)), Span::CallSite), parse_path);
}

}  // namespace vorlo::syntax
