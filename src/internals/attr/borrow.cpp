#include "internals/attr/borrow.h"

#include "internals/attr/values.h"
#include "support/format.h"
#include "tokens/literal.h"

namespace vorlo::attr {
namespace {

void collect_lifetimes_from_tokens(const TokenRange& tokens, LifetimeSet& out) {
  for (std::size_t i = tokens.begin(); i < tokens.end(); ++i) {
    if (is_lifetime_at(tokens.source(), i, tokens.end())) {
      out.insert(lifetime_at(tokens.source(), i));
    }
  }
}

void collect_lifetimes_from_path(const syntax::QualifiedPath& path, LifetimeSet& out) {
  if (path.qself) collect_lifetimes(*path.qself, out);
  for (const syntax::PathSegment& segment : path.path.segments) {
    if (segment.form != syntax::PathSegment::Arguments::AngleBracketed) continue;
    for (const syntax::GenericArgument& argument : segment.arguments) {
      if (argument.kind == syntax::GenericArgument::Kind::Lifetime) out.insert(argument.lifetime);
      if (argument.has_type()) collect_lifetimes(argument.type, out);
    }
  }
}

std::optional<LifetimeSet> borrowable_lifetimes(ctxt::Ctxt& cx, std::string_view name,
                                                const syntax::Field& field) {
  LifetimeSet lifetimes;
  collect_lifetimes(field.ty, lifetimes);
  if (!lifetimes.empty()) return lifetimes;
  cx.error_spanned_by(field.tokens, format("field `{}` has no lifetimes to borrow", name));
  return std::nullopt;
}

LifetimeSet parse_lifetime_sum(ctxt::Ctxt& cx, syntax::Cursor& input) {
  LifetimeSet lifetimes;
  while (!input.at_end()) {
    const Lifetime lifetime = input.take_lifetime();
    if (!lifetimes.insert(lifetime).second) {
      cx.error_spanned_by(lifetime.apostrophe,
                          format("duplicate borrowed lifetime `{}`", lifetime.text()));
    }
    if (!input.at_end()) input.expect("+");
  }
  return lifetimes;
}

LifetimeSet parse_lit_into_lifetimes(ctxt::Ctxt& cx, const syntax::Meta& meta) {
  const auto literal = get_lit_str2(cx, symbol::borrow, symbol::borrow, meta);
  if (!literal) return {};
  try {
    LifetimeSet lifetimes = syntax::parse_contents(
        *literal, [&](syntax::Cursor& input) { return parse_lifetime_sum(cx, input); });
    if (lifetimes.empty()) {
      cx.error_spanned_by(literal->span, "at least one lifetime must be borrowed");
    }
    return lifetimes;
  } catch (const syntax::Error&) {
    cx.error_spanned_by(literal->span, format("failed to parse borrowed lifetimes: {}",
                                              debug_form(literal->value)));
    return {};
  }
}

}  // namespace

void collect_lifetimes(const syntax::Type& type, LifetimeSet& out) {
  switch (type.kind) {
    case syntax::Type::Kind::BareFunction:
      return;
    case syntax::Type::Kind::Macro:
      return collect_lifetimes_from_tokens(type.macro_arguments, out);
    case syntax::Type::Kind::Path:
      return collect_lifetimes_from_path(type.path, out);
    default:
      if (type.lifetime) out.insert(*type.lifetime);
      for (const syntax::Type& element : type.elements) collect_lifetimes(element, out);
  }
}

BorrowAttribute parse_borrow(ctxt::Ctxt& cx, const syntax::Meta& meta) {
  if (!meta.input.at("=")) return {meta.path, std::nullopt};
  return {meta.path, parse_lit_into_lifetimes(cx, meta)};
}

std::optional<LifetimeSet> resolve_borrow(ctxt::Ctxt& cx, const BorrowAttribute& borrow,
                                          std::string_view name, const syntax::Field& field) {
  std::optional<LifetimeSet> borrowable = borrowable_lifetimes(cx, name, field);
  if (!borrowable || !borrow.lifetimes) return borrowable;
  for (const Lifetime& lifetime : *borrow.lifetimes) {
    if (borrowable->contains(lifetime)) continue;
    cx.error_spanned_by(field.tokens,
                        format("field `{}` does not have lifetime {}", name, lifetime.text()));
  }
  return borrow.lifetimes;
}

}  // namespace vorlo::attr
