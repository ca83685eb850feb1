/*
 * Decides from the written form of a type whether it is `str`, `[u8]`, a `Cow`, a borrowing
 * reference or `PhantomData`. The tests first peel the invisible groups that macro expansion can
 * put around a type, then compare the kind and the path. Larger tests take smaller ones as
 * function pointers, so `Cow` and `Option` can be checked for different elements. Paths are
 * assumed to have at least one segment, since front() and back() are taken without a check.
 */
#include "internals/attr/type_tests.h"

#include <span>

namespace vorlo::attr {
namespace {

using syntax::GenericArgument;
using syntax::PathSegment;
using syntax::peel_none_groups;
using syntax::Type;

bool is_primitive_type(const Type& type, std::string_view name) {
  const Type& inner = peel_none_groups(type);
  // A qualified path such as `<T as Trait>::Name` is refused even if its remaining path would
  // match.
  return inner.kind == Type::Kind::Path && !inner.path.qself &&
         is_primitive_path(inner.path.path, name);
}

// The arguments of `...::name<...>`; none for any other type.
std::span<const GenericArgument> arguments_of(const Type& type, std::string_view name) {
  const Type& inner = peel_none_groups(type);
  if (inner.kind != Type::Kind::Path) return {};
  // Only the last segment counts, so `Cow<'a, str>` and `std::borrow::Cow<'a, str>` are treated
  // alike.
  const PathSegment& last = inner.path.path.segments.back();
  if (last.ident.text != name || last.form != PathSegment::Arguments::AngleBracketed) return {};
  return last.arguments;
}

bool passes(const GenericArgument& argument, TypeTest test) {
  return argument.kind == GenericArgument::Kind::Type && test(argument.type);
}

bool is_option_of(const Type& type, TypeTest element) {
  const std::span<const GenericArgument> arguments = arguments_of(type, "Option");
  return arguments.size() == 1 && passes(arguments[0], element);
}

bool is_implicitly_borrowed_reference(const Type& type) {
  const Type& inner = peel_none_groups(type);
  // A mutable reference never borrows implicitly, whatever it points to.
  if (inner.kind != Type::Kind::Reference || inner.is_mut) return false;
  return is_str(inner.elements.front()) || is_slice_u8(inner.elements.front());
}

}  // namespace

bool is_primitive_path(const syntax::Path& path, std::string_view name) {
  const PathSegment& first = path.segments.front();
  // `str` passes, while `::str`, `x::str` and `str<T>` do not.
  return !path.has_leading_colon && path.segments.size() == 1 && first.ident.text == name &&
         first.form != PathSegment::Arguments::Parenthesized && first.arguments.empty();
}

bool is_str(const Type& type) { return is_primitive_type(type, "str"); }

bool is_slice_u8(const Type& type) {
  const Type& inner = peel_none_groups(type);
  return inner.kind == Type::Kind::Slice && is_primitive_type(inner.elements.front(), "u8");
}

bool is_cow(const Type& type, TypeTest element) {
  const std::span<const GenericArgument> arguments = arguments_of(type, "Cow");
  // The lifetime has to be written out: `Cow<str>` has one argument and fails.
  return arguments.size() == 2 && arguments[0].kind == GenericArgument::Kind::Lifetime &&
         passes(arguments[1], element);
}

bool borrows_implicitly(const Type& type) {
  return is_implicitly_borrowed_reference(type) ||
         is_option_of(type, is_implicitly_borrowed_reference);
}

bool is_phantom_data(const syntax::Path& path) {
  return path.segments.back().ident.text == "PhantomData";
}

bool is_phantom_data(const Type& type) {
  const Type& inner = peel_none_groups(type);
  return inner.kind == Type::Kind::Path && is_phantom_data(inner.path.path);
}

}  // namespace vorlo::attr
