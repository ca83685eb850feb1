/*
 * Parses the struct, enum or union given to a derive into a tree of token ranges. Every level
 * works alike: attributes, visibility and name come first, then the body, and the node's range is
 * cut from where it started. The entry point owns the tokens through a shared source and, once the
 * tree is complete, edits in place the groups that parsing has marked.
 */
#include <memory>
#include <utility>

#include "syntax/parse.h"

namespace vorlo::syntax {
namespace {

Attribute parse_attribute(Cursor& input) {
  input.expect("#");
  Cursor contents = input.enter(Delimiter::Bracket);
  TokenRange path = parse_attribute_path(contents);
  // Whatever follows the path is kept unparsed, for the code that knows the attribute to read.
  return {std::move(path), contents.take_rest()};
}

// In a tuple struct, the parentheses of `pub (A, B)` are a type.
bool at_restriction(const Cursor& input) {
  if (!input.at(Delimiter::Parenthesis)) return false;
  const Cursor scope = input.inside();
  if (scope.at("in")) return true;
  // The keyword must stand alone: `pub (crate)` is a restriction, while in `pub (crate::A)` the
  // parentheses are a field's type.
  return (scope.at("crate") || scope.at("self") || scope.at("super")) && scope.ahead(1).at_end();
}

// Steps into a `$vis`, so that a node starts at a token the user can see even if `$vis` is empty.
void dissolve_visibility(Cursor& input) {
  while (input.at(Delimiter::Invisible)) {
    const Cursor contents = input.peeled();
    // Any other group, such as a `$ty` in a tuple field, is left whole for the parser it belongs
    // to.
    if (!contents.at_end() && !contents.at("pub")) return;
    input.dissolve();
  }
}

TokenRange parse_visibility(Cursor& input) {
  // Callers dissolve once before the attributes; this covers a `$vis` that comes after them.
  dissolve_visibility(input);
  const std::size_t start = input.position();
  if (input.eat("pub") && at_restriction(input)) input.take_tree();
  return input.since(start);
}

Field parse_field(Cursor& input, Fields::Kind kind) {
  Field field;
  dissolve_visibility(input);
  // Taken after dissolving, or the range would begin at the invisible group.
  const std::size_t start = input.position();
  field.attrs = parse_attributes(input);
  // The result is dropped, but the visibility remains part of the field's tokens.
  parse_visibility(input);
  if (kind == Fields::Kind::Named) {
    field.ident = input.take_name();
    input.expect(":");
  }
  field.ty = parse_type(input);
  field.tokens = input.since(start);
  return field;
}

Fields parse_fields(Cursor& input, Fields::Kind kind) {
  const Delimiter delimiter =
      kind == Fields::Kind::Named ? Delimiter::Brace : Delimiter::Parenthesis;
  Fields fields{kind, {}};
  parse_list(input.enter(delimiter),
             [&](Cursor& list) { fields.list.push_back(parse_field(list, kind)); });
  return fields;
}

Variant parse_variant(Cursor& input) {
  Variant variant;
  dissolve_visibility(input);
  const std::size_t start = input.position();
  variant.attrs = parse_attributes(input);
  parse_visibility(input);
  variant.ident = input.take_name();
  if (input.at(Delimiter::Brace)) {
    variant.fields = parse_fields(input, Fields::Kind::Named);
  } else if (input.at(Delimiter::Parenthesis)) {
    variant.fields = parse_fields(input, Fields::Kind::Unnamed);
  }
  // The discriminant is parsed to find where it ends and to mark loose groups in it. It survives
  // only in the variant's tokens.
  if (input.eat("=")) parse_expr(input);
  variant.tokens = input.since(start);
  return variant;
}

void parse_struct_body(Cursor& input, DeriveInput& item) {
  const bool is_tuple = input.at(Delimiter::Parenthesis);
  if (is_tuple) item.fields = parse_fields(input, Fields::Kind::Unnamed);
  // The where clause follows the fields of a tuple struct, as in `struct A<T>(T) where T: B;`, but
  // precedes the braces of a struct with named fields. Hence the tuple fields are read before it
  // and the named ones after.
  parse_where_clause(input, item.generics);
  if (is_tuple) {
    input.expect(";");
  } else if (input.at(Delimiter::Brace)) {
    item.fields = parse_fields(input, Fields::Kind::Named);
  } else if (!input.eat(";")) {
    input.fail("curly braces, parentheses or `;`");
  }
}

void parse_body(Cursor& input, DeriveInput& item) {
  if (item.kind == DeriveInput::Kind::Struct) return parse_struct_body(input, item);
  parse_where_clause(input, item.generics);
  if (item.kind == DeriveInput::Kind::Union) {
    item.fields = parse_fields(input, Fields::Kind::Named);
  } else {
    parse_list(input.enter(Delimiter::Brace),
               [&](Cursor& list) { item.variants.push_back(parse_variant(list)); });
  }
}

DeriveInput::Kind item_kind(const Cursor& input) {
  if (input.at("struct")) return DeriveInput::Kind::Struct;
  if (input.at("enum")) return DeriveInput::Kind::Enum;
  if (input.at("union")) return DeriveInput::Kind::Union;
  input.fail("`struct`, `enum` or `union`");
}

DeriveInput parse_item(Cursor& input) {
  DeriveInput item;
  dissolve_visibility(input);
  const std::size_t start = input.position();
  item.attrs = parse_attributes(input);
  item.visibility = parse_visibility(input);
  // Only looks at the keyword, which the next line consumes.
  item.kind = item_kind(input);
  item.keyword = input.take_tree();
  item.ident = input.take_name();
  item.generics = parse_generic_params(input);
  parse_body(input, item);
  item.tokens = input.since(start);
  return item;
}

}  // namespace

DeriveInput parse_derive_input(Tokens tokens) {
  // Shared, so that the edits below show when ranges of the tree are printed.
  const auto source = std::make_shared<Tokens>(std::move(tokens));
  // Filled through the cursor during parsing with the positions of groups to change. The edits
  // wait until parsing is over, because the parser tells invisible groups from parentheses.
  std::vector<std::size_t> loose_groups;
  DeriveInput item =
      parse_whole(Cursor(TokenRange(source), Span::CallSite, &loose_groups), parse_item);

  // The compiler ignores an invisible group that comes back from a macro, so those that matter
  // print as parentheses. The tree, already built, still describes what the user wrote.
  for (const std::size_t group : loose_groups) {
    // Changes the token where it stands. Nothing is inserted or removed, so the positions held by
    // the tree stay valid.
    Token& token = source->edit(group);
    token.delimiter = Delimiter::Parenthesis;
    token.origin = Origin::Generated;
  }
  return item;
}

std::vector<Attribute> parse_attributes(Cursor& input) {
  std::vector<Attribute> attrs;
  while (input.at("#")) attrs.push_back(parse_attribute(input));
  return attrs;
}

}  // namespace vorlo::syntax
