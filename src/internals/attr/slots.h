// Where keywords put their values while the attributes of one item, variant or field are read.
// An occurrence is the keyword as written, at which a repetition is reported.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "internals/ctxt.h"
#include "internals/symbol.h"

namespace vorlo::attr {

void report_duplicate(ctxt::Ctxt& cx, symbol::Symbol name, const TokenRange& occurrence);

// One value. The first stays; each further one is a mistake.
template <class Value>
class Attr {
 public:
  Attr(ctxt::Ctxt& cx, symbol::Symbol name) : cx_(cx), name_(name) {}

  void set(const TokenRange& occurrence, Value value) {
    if (value_) return report_duplicate(cx_, name_, occurrence);
    tokens_ = occurrence;
    value_.emplace(std::move(value));
  }

  void set_opt(const TokenRange& occurrence, std::optional<Value> value) {
    if (value) set(occurrence, std::move(*value));
  }

  void set_if_empty(Value value) {
    if (!value_) value_.emplace(std::move(value));
  }

  const std::optional<Value>& get() const { return value_; }

  // The occurrence that gave the value.
  const TokenRange& origin() const { return tokens_; }

 private:
  ctxt::Ctxt& cx_;
  symbol::Symbol name_;
  TokenRange tokens_;
  std::optional<Value> value_;
};

// A keyword without a value.
class FlagAttr {
 public:
  FlagAttr(ctxt::Ctxt& cx, symbol::Symbol name) : attr_(cx, name) {}

  void set_present(const TokenRange& occurrence) { attr_.set(occurrence, true); }
  bool get() const { return attr_.get().has_value(); }
  const TokenRange& origin() const { return attr_.origin(); }

 private:
  Attr<bool> attr_;
};

// Any number of values.
template <class Value>
class VecAttr {
 public:
  VecAttr(ctxt::Ctxt& cx, symbol::Symbol name) : cx_(cx), name_(name) {}

  void insert(const TokenRange& occurrence, Value value) {
    if (values_.size() == 1) duplicate_tokens_ = occurrence;
    values_.push_back(std::move(value));
  }

  // More than one is a single mistake, and then none of them counts.
  std::optional<Value> at_most_one() const {
    if (values_.size() == 1) return values_.front();
    if (!values_.empty()) report_duplicate(cx_, name_, duplicate_tokens_);
    return std::nullopt;
  }

  const std::vector<Value>& get() const { return values_; }

 private:
  ctxt::Ctxt& cx_;
  symbol::Symbol name_;
  TokenRange duplicate_tokens_;
  std::vector<Value> values_;
};

template <class Value>
struct Sides {
  Value serialize;
  Value deserialize;
};

// One value for serializing and one for deserializing.
template <class Value>
struct SidesAttr : Sides<Attr<Value>> {
  SidesAttr(ctxt::Ctxt& cx, symbol::Symbol name) : Sides<Attr<Value>>{{cx, name}, {cx, name}} {}

  void set_opt(const TokenRange& occurrence, Sides<std::optional<Value>> values) {
    this->serialize.set_opt(occurrence, std::move(values.serialize));
    this->deserialize.set_opt(occurrence, std::move(values.deserialize));
  }
};

}  // namespace vorlo::attr
