/*
 * Wraps generated code in an unnamed const, which keeps its import and helper items out of the
 * user's module.
 */
#include "codegen/dummy.h"

#include "tokens/quote.h"

namespace vorlo::dummy {
namespace {

Tokens import_runtime(const std::optional<syntax::Path>& crate) {
  if (crate) return QUOTE("use @crate as _vorlo;", crate);
  // `extern crate` looks among crates alone, so a local module called `vorlo` cannot take its
  // place.
  return QUOTE(R"(
    #[allow(unused_extern_crates, clippy::useless_attribute)]
    extern crate vorlo as _vorlo;
  )");
}

}  // namespace

Tokens wrap_in_const(const std::optional<syntax::Path>& crate, const Tokens& code) {
  const Tokens runtime = import_runtime(crate);
  // A `_` const may occur many times in a module, so several derives do not clash.
  return QUOTE(R"(
    #[doc(hidden)]
    #[allow(
        non_upper_case_globals,
        unused_attributes,
        unused_qualifications,
        clippy::absolute_paths,
    )]
    const _: () = {
        @runtime
        _vorlo::__require_vorlo_not_vorlo_core!();
        @code
    };
  )",
               runtime, code);
}

}  // namespace vorlo::dummy
