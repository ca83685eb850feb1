/*
 * Merges recorded errors into one, which `check` throws, while the destructor reports a collector
 * that was dropped unchecked.
 */
#include "internals/ctxt.h"

#include <exception>
#include <utility>

#include "support/bug.h"

namespace vorlo::ctxt {

Ctxt::Ctxt(LiteralCheck accepts_literal)
    : accepts_literal_(accepts_literal), exceptions_in_flight_(std::uncaught_exceptions()) {}

Ctxt::~Ctxt() noexcept(false) {
  // Measured against the count at construction, so a collector created during unwinding is still
  // held to the rule.
  const bool is_unwinding = std::uncaught_exceptions() > exceptions_in_flight_;
  if (!is_checked_ && !is_unwinding) bug("forgot to check for errors");
}

void Ctxt::error_spanned_by(const TokenRange& node, std::string message) {
  push_error({node.spans(), std::move(message)});
}

void Ctxt::error_spanned_by(Span token, std::string message) {
  push_error({{token, token}, std::move(message)});
}

void Ctxt::push_error(const syntax::Error& error) {
  if (errors_) {
    errors_->combine(error);
  } else {
    errors_ = error;
  }
}

void Ctxt::check() && {
  // Set before the throw, so the destructor does not complain if the collector outlives the
  // handler.
  is_checked_ = true;
  if (errors_) throw std::move(*errors_);
}

}  // namespace vorlo::ctxt
