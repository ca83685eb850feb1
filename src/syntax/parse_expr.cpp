// Nobody evaluates these expressions, so precedence does not matter: a chain of operators is read
// in a loop, and blocks and patterns are not looked into. Each production adds the paths and cast
// types it exposes to `found`; a form that exposes none parses into an `Expr` that is dropped.
#include <string_view>
#include <utility>

#include "syntax/error.h"
#include "syntax/parse.h"

namespace vorlo::syntax {
namespace {

// Whether `Path {` starts a struct literal or the block of an `if`, `match`, `while` or `for`.
enum class Braces { StructLiteral, Block };

// An operator comes before those that are prefixes of it.
constexpr std::string_view binary_operators[] = {
    "<<=", ">>=", "&&", "||", "==", "!=", "<=", ">=", "<<", ">>", "+=", "-=", "*=", "/=",
    "%=",  "^=",  "&=", "|=", "+",  "-",  "*",  "/",  "%",  "^",  "&",  "|",  "<",  ">"};

void parse_chain(Cursor& input, Braces braces, Expr& found);

void skip_expr(Cursor& input, Braces braces = Braces::StructLiteral) {
  Expr dropped;
  parse_chain(input, braces, dropped);
}

// Remembers how much had been found, for when what follows turns out to be inside an opaque form.
class Checkpoint {
 public:
  explicit Checkpoint(Expr& found)
      : found_(found), paths_(found.paths.size()), cast_types_(found.cast_types.size()) {}

  void forget_since() const {
    while (found_.paths.size() > paths_) found_.paths.pop_back();
    while (found_.cast_types.size() > cast_types_) found_.cast_types.pop_back();
  }

 private:
  Expr& found_;
  std::size_t paths_;
  std::size_t cast_types_;
};

bool at_expr_end(const Cursor& input) { return input.at_end() || input.at(",") || input.at(";"); }

// The operand that `return`, `break` and `..` may do without.
void skip_optional_operand(Cursor& input, Braces braces) {
  const bool at_block = braces == Braces::Block && input.at(Delimiter::Brace);
  if (!at_expr_end(input) && !at_block) skip_expr(input, braces);
}

void skip_block(Cursor& input) {
  if (!input.peeled().at(Delimiter::Brace)) input.fail("curly braces");
  input.take_tree();
}

void skip_pattern_through(Cursor& input, std::string_view terminator) {
  while (!input.eat(terminator)) {
    if (input.at_end()) input.expect(terminator);
    if (!input.eat("..=")) input.take_tree();
  }
}

void skip_condition_and_block(Cursor& input) {
  skip_expr(input, Braces::Block);
  skip_block(input);
}

// After `if`.
void skip_if(Cursor& input) {
  do {
    skip_condition_and_block(input);
    if (!input.eat("else")) return;
  } while (input.eat("if"));
  skip_block(input);
}

bool at_closure(const Cursor& input) {
  if (input.at("|") || input.at("move")) return true;
  const Cursor next = input.ahead(1);
  if (input.at("async")) return next.at("|") || next.at("move");
  return input.at("for") && next.at("<") && (next.ahead(1).at_lifetime() || next.ahead(1).at(">"));
}

// Also `async move { ... }`.
void skip_closure(Cursor& input, Braces braces) {
  skip_binder(input);
  const bool is_async = input.eat("async");
  input.eat("move");
  if (is_async && !input.at("|")) return skip_block(input);
  input.expect("|");
  skip_pattern_through(input, "|");
  if (!input.eat("->")) return skip_expr(input, braces);
  parse_type(input);
  skip_block(input);
}

// The forms that start with a keyword, a label or `|`. False if there is none.
bool skip_keyword_form(Cursor& input, Braces braces) {
  if (input.at_lifetime()) {
    input.take_lifetime();
    input.expect(":");
  }
  if (at_closure(input)) {
    skip_closure(input, braces);
  } else if (input.eat("if")) {
    skip_if(input);
  } else if (input.eat("match") || input.eat("while")) {
    skip_condition_and_block(input);
  } else if (input.eat("for")) {
    skip_pattern_through(input, "in");
    skip_condition_and_block(input);
  } else if (input.eat("let")) {
    skip_pattern_through(input, "=");
    skip_expr(input, braces);
  } else if (input.eat("loop") || input.eat("const") || input.eat("unsafe")) {
    skip_block(input);
  } else if (input.eat("break") || input.eat("continue") || input.eat("return")) {
    if (input.at_lifetime()) input.take_lifetime();
    skip_optional_operand(input, braces);
  } else {
    return false;
  }
  return true;
}

void skip_array(Cursor& input) {
  parse_list(input.enter(Delimiter::Bracket), [](Cursor& list) {
    skip_expr(list);
    if (list.eat(";")) skip_expr(list);
  });
}

// Gives whether the parentheses hold one expression and no comma.
bool parse_parentheses(Cursor& input, Expr& found) {
  std::size_t count = 0;
  bool ends_in_expr = false;
  parse_list(input.enter(Delimiter::Parenthesis), [&](Cursor& list) {
    parse_chain(list, Braces::StructLiteral, found);
    ++count;
    ends_in_expr = list.at_end();
  });
  return count == 1 && ends_in_expr;
}

// A path, a macro invocation or a struct literal.
void parse_path_expr(Cursor& input, Braces braces, Expr& found) {
  if (!at_path(input) && !input.at("<")) input.fail("an expression");
  QualifiedPath path = parse_qualified_path(input, PathStyle::Expression);
  if (parse_macro_arguments(input)) return;
  if (braces == Braces::StructLiteral && input.at(Delimiter::Brace)) return skip_block(input);
  found.paths.push_back(std::move(path));
}

// The compiler has parsed the contents already; they are read only to find loose groups inside.
void skip_invisible_expr(Cursor& input) {
  Cursor contents = input.enter(Delimiter::Invisible);
  try {
    skip_expr(contents);
  } catch (const Error&) {
    // Not an expression as written: a `$path` has generic arguments without `::`.
  }
}

bool at_invisible_expr(const Cursor& input, Braces braces) {
  if (!input.at(Delimiter::Invisible) || group_starts_path(input)) return false;
  return braces == Braces::Block || !input.ahead(1).at(Delimiter::Brace);
}

void parse_primary(Cursor& input, Braces braces, Expr& found) {
  if (skip_keyword_form(input, braces)) return;
  if (input.at(TokenKind::Literal) || input.at(Delimiter::Brace) || input.at("true") ||
      input.at("false") || input.at("_")) {
    input.take_tree();
  } else if (input.eat("..=") || input.eat("..")) {
    skip_optional_operand(input, braces);
  } else if (input.at(Delimiter::Bracket)) {
    skip_array(input);
  } else if (input.at(Delimiter::Parenthesis)) {
    const Checkpoint tuple(found);
    if (!parse_parentheses(input, found)) tuple.forget_since();
  } else if (at_invisible_expr(input, braces)) {
    // `2 * $n` with `1 + 1`
    if (input.ahead(1).position() > input.position() + 2) input.mark_loose_group();
    skip_invisible_expr(input);
  } else {
    parse_path_expr(input, braces, found);
  }
}

// After `.`. Gives whether it was a method call rather than a field.
bool skip_member(Cursor& input) {
  if (input.peeled().at(TokenKind::Literal)) {
    input.take_tree();
    return false;
  }
  input.take_name();
  if (input.eat("::")) {
    parse_generic_arguments(input);
  } else if (!input.at(Delimiter::Parenthesis)) {
    return false;
  }
  Expr dropped;
  parse_parentheses(input, dropped);
  return true;
}

void parse_postfix(Cursor& input, Braces braces, Expr& found) {
  const Checkpoint receiver(found);
  parse_primary(input, braces, found);
  while (!input.at("..")) {
    if (input.at(Delimiter::Parenthesis)) {
      parse_parentheses(input, found);
    } else if (input.at(Delimiter::Bracket)) {
      Cursor index = input.enter(Delimiter::Bracket);
      parse_chain(index, Braces::StructLiteral, found);
      index.expect_end();
    } else if (input.eat(".")) {
      if (skip_member(input)) receiver.forget_since();
    } else if (input.eat("?")) {
      receiver.forget_since();
    } else {
      return;
    }
  }
}

// Attributes and prefix operators. Gives whether one of them takes a reference.
bool skip_prefixes(Cursor& input) {
  bool is_reference = false;
  while (true) {
    parse_attributes(input);
    if (input.eat("&")) {
      is_reference = true;
      if (input.at("raw") && (input.ahead(1).at("const") || input.ahead(1).at("mut"))) {
        input = input.ahead(2);
      }
      input.eat("mut");
    } else if (!input.eat("-") && !input.eat("!") && !input.eat("*")) {
      return is_reference;
    }
  }
}

void parse_operand(Cursor& input, Braces braces, Expr& found) {
  const Checkpoint referent(found);
  const bool is_reference = skip_prefixes(input);
  parse_postfix(input, braces, found);
  if (is_reference) referent.forget_since();
  while (input.eat("as")) found.cast_types.push_back(parse_operand_type(input));
}

bool eat_binary_operator(Cursor& input) {
  if (!input.at(TokenKind::Punct)) return false;
  for (const std::string_view spelling : binary_operators) {
    if (input.eat(spelling)) return true;
  }
  return false;
}

void parse_chain(Cursor& input, Braces braces, Expr& found) {
  const Cursor::Nesting nesting(input);
  if (input.at(Delimiter::Invisible) && at_expr_end(input.ahead(1))) {
    return skip_invisible_expr(input);  // nothing around it could bind tighter
  }
  const Checkpoint left_side(found);
  do {
    parse_operand(input, braces, found);
  } while (eat_binary_operator(input));

  if (input.eat("..=") || input.eat("..")) {
    left_side.forget_since();
    skip_optional_operand(input, braces);
  } else if (input.eat("=")) {
    left_side.forget_since();
    skip_expr(input, braces);
  }
}

}  // namespace

Expr parse_expr(Cursor& input) {
  Expr expr;
  const std::size_t start = input.position();
  parse_chain(input, Braces::StructLiteral, expr);
  expr.tokens = input.since(start);
  return expr;
}

}  // namespace vorlo::syntax
