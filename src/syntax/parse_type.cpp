// Each production fills in a `Type` that its caller owns, which keeps the stack frames of this
// recursion small.
#include <utility>

#include "syntax/parse.h"

namespace vorlo::syntax {
namespace {

using TypeKind = Type::Kind;

// `Plus::Taken` lets the type absorb a `+` after it as further bounds. `Plus::Left` leaves that
// `+` to the caller.
void parse_into(Cursor& input, Plus plus, Type& type);

// The child is built in place. The reference to it stays valid because parsing it only adds to its
// own `elements`, not to those of `parent`.
void parse_element(Cursor& input, Plus plus, Type& parent) {
  parse_into(input, plus, parent.elements.emplace_back());
}

void parse_invisible_type(Cursor& input, Plus plus, Type& type) {
  // A copy from before `enter`, to mark the group once its contents are known.
  const Cursor group = input;
  type.kind = TypeKind::Group;
  Cursor contents = input.enter(Delimiter::Invisible);
  // Nothing outside can join a sum inside the group, so `+` is taken here even if the caller
  // leaves it.
  parse_element(contents, Plus::Taken, type);
  contents.expect_end();
  // `&$t` with `dyn A + B`; `Fn() -> $t + Send` with `&dyn A`.
  const bool may_take_plus = input.at("+") && peel_none_groups(type).kind != TypeKind::Path;
  if (plus == Plus::Left && (is_sum(type) || may_take_plus)) group.mark_loose_group();
}

void parse_tuple_type(Cursor& input, Type& type) {
  bool ends_in_type = false;
  parse_list(input.enter(Delimiter::Parenthesis), [&](Cursor& list) {
    parse_element(list, Plus::Taken, type);
    ends_in_type = list.at_end();
  });
  // `(T)` is parenthesized and `(T,)` a tuple of one. In the latter the comma is still ahead when
  // the element is done, so `ends_in_type` is false. `()` has no elements and is a tuple too.
  type.kind = type.elements.size() == 1 && ends_in_type ? TypeKind::Parenthesized : TypeKind::Tuple;
}

void parse_array_or_slice(Cursor& input, Type& type) {
  Cursor contents = input.enter(Delimiter::Bracket);
  parse_element(contents, Plus::Taken, type);
  // The token after the element decides: none in `[T]`, a `;` in `[T; N]`.
  type.kind = contents.at_end() ? TypeKind::Slice : TypeKind::Array;
  if (type.kind == TypeKind::Slice) return;
  contents.expect(";");
  type.length = parse_whole(contents, parse_expr);
}

// After `&`.
void parse_reference(Cursor& input, Type& type) {
  type.kind = TypeKind::Reference;
  if (input.at_lifetime()) type.lifetime = input.take_lifetime();
  type.is_mut = input.eat("mut");
  // In `&A + B` the `&` binds tighter than the `+`, which is therefore left.
  parse_element(input, Plus::Left, type);
}

// After `*`.
void parse_pointer(Cursor& input, Type& type) {
  type.kind = TypeKind::Pointer;
  if (!input.eat("const") && !input.eat("mut")) input.fail("`const` or `mut`");
  parse_element(input, Plus::Left, type);
}

bool at_bare_function(const Cursor& input) {
  return input.at("fn") || input.at("unsafe") || input.at("extern");
}

void parse_function_parameter(Cursor& input, Type& function) {
  parse_attributes(input);
  const Cursor after_name = input.ahead(1);
  // Names are optional, as in `fn(x: u8, u8)`. The `::` test keeps the `a` of `a::B` from passing
  // for a name.
  if ((input.at_name() || input.at("_")) && after_name.at(":") && !after_name.at("::")) {
    input = after_name.ahead(1);
  }
  // A variadic `...` adds no element.
  if (!input.eat("...")) parse_element(input, Plus::Taken, function);
}

// After any `for<...>`.
void parse_bare_function(Cursor& input, Type& type) {
  type.kind = TypeKind::BareFunction;
  input.eat("unsafe");
  // The ABI string may be absent, and may come from a macro variable, hence `peeled`.
  if (input.eat("extern") && input.peeled().at(TokenKind::Literal)) input.take_tree();
  input.expect("fn");
  parse_list(input.enter(Delimiter::Parenthesis),
             [&](Cursor& list) { parse_function_parameter(list, type); });
  type.has_return_type = input.eat("->");
  // The return type must come after the parameters, since `elements.back()` is read as the return
  // type when `has_return_type` is set.
  if (type.has_return_type) parse_element(input, Plus::Left, type);
}

// After any `dyn`, `impl` or `for<...>`.
void parse_bounded_type(Cursor& input, Plus plus, TypeKind kind, Type& type) {
  type.kind = kind;
  type.bounds = parse_bounds(input, plus);
  // Lifetimes alone make no type: `dyn 'a` is refused.
  if (type.bounds.traits.empty()) input.fail("a trait");
}

// In 2015 crates `dyn` can also name a type.
bool at_dyn_keyword(const Cursor& input) {
  if (!input.at("dyn")) return false;
  const Cursor next = input.ahead(1);
  // Unless the start of a bound follows, as in `Vec<dyn>`, `dyn` goes on to be read as a path.
  return at_path(next) || next.at_lifetime() || next.at(Delimiter::Parenthesis) || next.at("for") ||
         next.at("?");
}

// A trait object without `dyn` whose first bound is not a plain path.
bool at_bare_trait_object(const Cursor& input, Plus plus) {
  if (input.at_lifetime() || input.at("?")) return true;
  const bool at_group = input.at(Delimiter::Parenthesis) || input.at(Delimiter::Invisible);
  // `(A) + Send` is a sum whose first bound is in parentheses. Without the `+`, or if it is not
  // ours to take, the group is a type by itself.
  return at_group && plus == Plus::Taken && input.ahead(1).at("+");
}

// A path, a macro invocation, or `Trait + Send`.
void parse_path_type(Cursor& input, Plus plus, Type& type) {
  // The last form to be tried, so input that starts no type at all fails here.
  if (!at_path(input) && !input.at("<")) input.fail("a type");
  type.kind = TypeKind::Path;
  type.path = parse_qualified_path(input, PathStyle::Type);
  // `<T as A>::B` names neither a macro nor a trait, so a `!` or `+` after it is not for this
  // type.
  if (type.path.qself) return;
  if (std::optional<TokenRange> arguments = parse_macro_arguments(input)) {
    type.kind = TypeKind::Macro;
    type.macro_arguments = std::move(*arguments);
  } else if (plus == Plus::Taken && input.eat("+")) {
    // The first bound has already been parsed as a path, so the range of the bounds goes back to
    // its start.
    const std::size_t start = type.path.path.tokens.begin();
    type.kind = TypeKind::TraitObject;
    type.bounds = parse_bounds(input, plus);
    type.bounds.tokens = input.since(start);
    type.bounds.traits.insert(type.bounds.traits.begin(), type.path.path);
    // For `A + B` the call above saw only `B`, so the `+` already eaten has to be recorded here,
    // or `is_sum` would miss it.
    type.bounds.has_plus = true;
  }
}

void parse_form(Cursor& input, Plus plus, Type& type) {
  // `for<'a>` introduces either a `fn` type or a trait object. The binder is not stored, but stays
  // within the tokens of the type.
  if (input.at("for")) {
    skip_binder(input);
    if (!at_bare_function(input)) {
      return parse_bounded_type(input, plus, TypeKind::TraitObject, type);
    }
  }
  if (at_bare_function(input)) return parse_bare_function(input, type);
  // The lookahead comes before `eat`, so that a `dyn` which names a type is not consumed.
  if ((at_dyn_keyword(input) && input.eat("dyn")) || at_bare_trait_object(input, plus)) {
    return parse_bounded_type(input, plus, TypeKind::TraitObject, type);
  }
  if (input.eat("impl")) return parse_bounded_type(input, plus, TypeKind::ImplTrait, type);
  // With `Plus::Taken`, a group before a `+` has already gone to the trait objects above.
  if (input.at(Delimiter::Invisible) && !group_starts_path(input)) {
    return parse_invisible_type(input, plus, type);
  }
  if (input.at(Delimiter::Parenthesis)) return parse_tuple_type(input, type);
  if (input.at(Delimiter::Bracket)) return parse_array_or_slice(input, type);
  if (input.eat("&")) return parse_reference(input, type);
  if (input.eat("*")) return parse_pointer(input, type);
  if (input.eat("!")) {
    type.kind = TypeKind::Never;
  } else if (input.eat("_")) {
    type.kind = TypeKind::Infer;
  } else {
    parse_path_type(input, plus, type);
  }
}

void parse_into(Cursor& input, Plus plus, Type& type) {
  const Cursor::Nesting nesting(input);
  // Taken before any binder, `dyn` or `&`, so the range of the type covers its prefixes as well.
  const std::size_t start = input.position();
  parse_form(input, plus, type);
  type.tokens = input.since(start);
}

}  // namespace

Type parse_type(Cursor& input) {
  Type type;
  parse_into(input, Plus::Taken, type);
  return type;
}

// For positions such as the return type of `Fn() -> T + Send`, where the `+` belongs to what
// surrounds the type.
Type parse_operand_type(Cursor& input) {
  Type type;
  parse_into(input, Plus::Left, type);
  return type;
}

}  // namespace vorlo::syntax
