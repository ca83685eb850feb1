#pragma once

#include <optional>
#include <string>

#include "syntax/error.h"
#include "tokens/lexer.h"
#include "tokens/range.h"

namespace vorlo::ctxt {

// Collects the mistakes in one item, so that the user sees them all at once.
class Ctxt {
 public:
  explicit Ctxt(LiteralCheck accepts_literal);
  Ctxt(const Ctxt&) = delete;
  Ctxt& operator=(const Ctxt&) = delete;
  // Dropping a collector without `check` would lose errors, and is a bug.
  ~Ctxt() noexcept(false);

  // Finds the one kind of mistake that only the compiler knows of.
  LiteralCheck literal_check() const { return accepts_literal_; }

  void error_spanned_by(const TokenRange& node, std::string message);
  void error_spanned_by(Span token, std::string message);
  void push_error(const syntax::Error& error);

  // Ends the collection: throws all that was recorded, in order, as one `syntax::Error`.
  void check() &&;

 private:
  LiteralCheck accepts_literal_;
  std::optional<syntax::Error> errors_;
  bool is_checked_ = false;
  int exceptions_in_flight_;
};

}  // namespace vorlo::ctxt
