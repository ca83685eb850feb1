/*
 * Turns what follows a keyword into a typed value. Single values go through `get_lit_str2`, which
 * reads `= "..."` and gives the literal; `parse_lit` and its callers pass the contents to a syntax
 * parser, while names take them as they are. Keywords that may differ by direction use
 * `get_ser_and_de`, which calls such a reader once for both sides or once per nested key and
 * collects the results in two lists. A mistake in a value is recorded in the `Ctxt`, so later
 * keywords are still read.
 */
#include "internals/attr/values.h"

#include <string>

#include "support/format.h"
#include "syntax/parse.h"
#include "tokens/literal.h"

namespace vorlo::attr {
namespace {

using ctxt::Ctxt;
using symbol::Symbol;
using syntax::Meta;

// Parses the contents of the keyword's string. If they do not parse, the parser's own error gives
// way to `failure` followed by the string.
template <class Node>
std::optional<Node> parse_lit(Ctxt& cx, Symbol keyword, const Meta& meta,
                              Node (*parse)(const syntax::StringLiteral&),
                              const std::string& failure) {
  const std::optional<syntax::StringLiteral> literal = get_lit_str2(cx, keyword, keyword, meta);
  if (!literal) return std::nullopt;
  try {
    return parse(*literal);
  } catch (const syntax::Error&) {
    cx.error_spanned_by(literal->span, failure + debug_form(literal->value));
    return std::nullopt;
  }
}

// A mistake gives an empty list rather than nothing: the keyword still counts as written.
std::optional<Predicates> parse_lit_into_where(Ctxt& cx, Symbol keyword, Symbol key,
                                               const Meta& meta) {
  const std::optional<syntax::StringLiteral> literal = get_lit_str2(cx, keyword, key, meta);
  if (!literal) return Predicates{};
  try {
    return syntax::predicates_in(*literal);
  } catch (const syntax::Error& error) {
    // A `syntax::Error` can hold several messages; the first is kept and placed on the whole
    // literal.
    cx.error_spanned_by(literal->span, error.first_message());
    return Predicates{};
  }
}

// The text is not checked, so an empty string gives an empty name. The literal's span goes along,
// because names are printed at that place.
std::optional<name::Name> get_keyed_name(Ctxt& cx, Symbol keyword, Symbol key, const Meta& meta) {
  const std::optional<syntax::StringLiteral> literal = get_lit_str2(cx, keyword, key, meta);
  if (!literal) return std::nullopt;
  return name::Name{literal->value, literal->span};
}

// `rename = "a"` puts `a` in both lists; `rename(serialize = "a")` leaves the other list empty.
// When `read` gives nothing, its error is already recorded and no entry is made.
template <class Value>
Sides<VecAttr<Value>> get_ser_and_de(Ctxt& cx, Symbol keyword, const Meta& meta,
                                     std::optional<Value> (*read)(Ctxt&, Symbol, Symbol,
                                                                  const Meta&)) {
  Sides<VecAttr<Value>> sides{{cx, keyword}, {cx, keyword}};
  // This has to leave the `=` in the input, because `get_lit_str2` expects it again.
  if (meta.input.at("=")) {
    if (const std::optional<Value> both = read(cx, keyword, keyword, meta)) {
      sides.serialize.insert(meta.path, *both);
      sides.deserialize.insert(meta.path, *both);
    }
    return sides;
  }
  if (!meta.input.at(Delimiter::Parenthesis)) meta.input.fail("`=` or parentheses");
  syntax::for_each_nested_entry(meta, [&](const Meta& nested) {
    const bool is_serialize = nested.path == symbol::serialize;
    if (!is_serialize && nested.path != symbol::deserialize) {
      throw nested.error(
          format("malformed {} attribute, expected `{}(serialize = ..., deserialize = ...)`",
                 keyword.text, keyword.text));
    }
    // The nested key is handed on for the message: `rename(serialize = 1)` is told to write
    // `serialize = "..."`.
    const Symbol key = is_serialize ? symbol::serialize : symbol::deserialize;
    if (const std::optional<Value> value = read(cx, keyword, key, nested)) {
      (is_serialize ? sides.serialize : sides.deserialize).insert(nested.path, *value);
    }
  });
  return sides;
}

}  // namespace

std::optional<syntax::StringLiteral> get_lit_str2(Ctxt& cx, Symbol keyword, Symbol key,
                                                  const Meta& meta) {
  meta.input.expect("=");
  // The whole expression is consumed before its kind is examined, so after `= 1` the input stands
  // behind the value and reading can go on.
  const syntax::Expr value = syntax::parse_expr(meta.input);
  std::optional<syntax::StringLiteral> literal =
      syntax::as_string_literal(value, cx.literal_check());
  if (!literal) {
    cx.error_spanned_by(value.tokens,
                        format(R"(expected vorlo {} attribute to be a string: `{} = "..."`)",
                               keyword.text, key.text));
  } else if (!literal->suffix.empty()) {
    // A suffix is recorded but the literal is still returned, so its contents are parsed too and
    // may add a second error.
    cx.error_spanned_by(literal->span,
                        format("unexpected suffix `{}` on string literal", literal->suffix));
  }
  return literal;
}

std::optional<name::Name> get_name(Ctxt& cx, Symbol keyword, const Meta& meta) {
  return get_keyed_name(cx, keyword, keyword, meta);
}

std::optional<TokenRange> parse_lit_into_ty(Ctxt& cx, Symbol keyword, const Meta& meta) {
  return parse_lit(cx, keyword, meta, syntax::type_in,
                   format("failed to parse type: {} = ", keyword.text));
}

std::optional<syntax::Path> parse_lit_into_path(Ctxt& cx, Symbol keyword, const Meta& meta) {
  return parse_lit(cx, keyword, meta, syntax::path_in, "failed to parse path: ");
}

std::optional<ExprPath> parse_lit_into_expr_path(Ctxt& cx, Symbol keyword, const Meta& meta) {
  return parse_lit(cx, keyword, meta, syntax::expr_path_in, "failed to parse path: ");
}

std::optional<Default> get_default(Ctxt& cx, const Meta& meta) {
  // A bare `default` is a value of its own. Nothing is returned just for a path that could not be
  // read, so callers can tell the two apart.
  if (!meta.input.at("=")) return Default{Default::Kind::Default};
  const std::optional<ExprPath> path = parse_lit_into_expr_path(cx, symbol::default_, meta);
  if (!path) return std::nullopt;
  return Default{Default::Kind::Path, *path};
}

Sides<std::optional<name::Name>> get_renames(Ctxt& cx, Symbol keyword, const Meta& meta) {
  const auto sides = get_ser_and_de(cx, keyword, meta, get_keyed_name);
  return {sides.serialize.at_most_one(), sides.deserialize.at_most_one()};
}

Sides<std::optional<Predicates>> get_where_predicates(Ctxt& cx, const Meta& meta) {
  const auto sides = get_ser_and_de(cx, symbol::bound, meta, parse_lit_into_where);
  return {sides.serialize.at_most_one(), sides.deserialize.at_most_one()};
}

MultipleRenames get_multiple_renames(Ctxt& cx, const Meta& meta) {
  const auto sides = get_ser_and_de(cx, symbol::rename, meta, get_keyed_name);
  // Serializing needs one name, but the whole `deserialize` list is kept: `rename(deserialize =
  // "a", deserialize = "b")` gives both.
  return {sides.serialize.at_most_one(), sides.deserialize.get()};
}

}  // namespace vorlo::attr
