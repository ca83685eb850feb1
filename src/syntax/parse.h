// The productions of the grammar. Each consumes one node or throws an `Error` at the first token
// that does not fit. A family of productions has a file: parse_item.cpp, parse_type.cpp and so on.
#pragma once

#include <vector>

#include "syntax/cursor.h"
#include "syntax/item.h"

namespace vorlo::syntax {

// --- Items

// A struct, enum or union that is all of `tokens`.
DeriveInput parse_derive_input(Tokens tokens);
std::vector<Attribute> parse_attributes(Cursor& input);

// --- Generics

// Whether a `+` belongs to what is being parsed or to what surrounds it, as in `Fn() -> T + Send`.
enum class Plus { Taken, Left };

Generics parse_generic_params(Cursor& input);
void parse_where_clause(Cursor& input, Generics& generics);
// Stops at the end of the input or at the body of an item.
std::vector<WherePredicate> parse_where_predicates(Cursor& input);
Bounds parse_bounds(Cursor& input, Plus plus);
// `for<'a>`, if present.
void skip_binder(Cursor& input);

// --- Types

Type parse_type(Cursor& input);
// A type that leaves a following `+` alone: after `&`, `*const`, `->` or `as`.
Type parse_operand_type(Cursor& input);

// --- Paths

// An expression takes generic arguments only after `::`.
enum class PathStyle { Type, Expression };

bool at_path(const Cursor& input);
// Whether the invisible group at the cursor is only the start of a path or a macro invocation.
bool group_starts_path(const Cursor& input);
Path parse_path(Cursor& input);
QualifiedPath parse_qualified_path(Cursor& input, PathStyle style);
// `a::b`, where keywords are allowed and generic arguments are not.
TokenRange parse_attribute_path(Cursor& input);
// `<...>`
std::vector<GenericArgument> parse_generic_arguments(Cursor& input);
// A literal or a block, if present.
bool skip_const_argument(Cursor& input);
// The `!(...)` after a path, if present; gives the delimited group.
std::optional<TokenRange> parse_macro_arguments(Cursor& input);

// --- Expressions

Expr parse_expr(Cursor& input);

// A node from tokens that this library put together.
Path path_from(Tokens tokens);

}  // namespace vorlo::syntax
