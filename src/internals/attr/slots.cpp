/*
 * Reports a repeated keyword at its repeated occurrence, on behalf of the slot templates.
 */
#include "internals/attr/slots.h"

#include "support/format.h"

namespace vorlo::attr {

void report_duplicate(ctxt::Ctxt& cx, symbol::Symbol name, const TokenRange& occurrence) {
  cx.error_spanned_by(occurrence, format("duplicate vorlo attribute `{}`", name.text));
}

}  // namespace vorlo::attr
