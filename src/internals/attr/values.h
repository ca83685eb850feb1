// Reading the value of a keyword. There are three outcomes: the value; nothing, when the mistake
// has been recorded and the next keyword can be read; or a thrown `syntax::Error`, when the list
// itself is malformed and the rest of that attribute is lost.
#pragma once

#include <optional>
#include <vector>

#include "internals/attr/records.h"
#include "internals/attr/slots.h"
#include "syntax/meta.h"
#include "syntax/string_literal.h"

namespace vorlo::attr {

// `= "..."`. In `keyword(key = "...")` the key differs from the keyword.
std::optional<syntax::StringLiteral> get_lit_str2(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                                  symbol::Symbol key, const syntax::Meta& meta);
std::optional<name::Name> get_name(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                   const syntax::Meta& meta);

// `= "..."` holding Rust syntax.
std::optional<TokenRange> parse_lit_into_ty(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                            const syntax::Meta& meta);
std::optional<syntax::Path> parse_lit_into_path(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                                const syntax::Meta& meta);
std::optional<ExprPath> parse_lit_into_expr_path(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                                 const syntax::Meta& meta);

// Nothing, or `= "..."` holding the path of a function.
std::optional<Default> get_default(ctxt::Ctxt& cx, const syntax::Meta& meta);

// `= "..."` for both sides, or `(serialize = "...", deserialize = "...")`.
Sides<std::optional<name::Name>> get_renames(ctxt::Ctxt& cx, symbol::Symbol keyword,
                                             const syntax::Meta& meta);
Sides<std::optional<Predicates>> get_where_predicates(ctxt::Ctxt& cx, const syntax::Meta& meta);

struct MultipleRenames {
  std::optional<name::Name> serialize;
  std::vector<name::Name> deserialize;
};

// Like `get_renames`, but `deserialize` may be repeated.
MultipleRenames get_multiple_renames(ctxt::Ctxt& cx, const syntax::Meta& meta);

}  // namespace vorlo::attr
