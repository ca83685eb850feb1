// What the keyword parsers of containers, variants and fields share.
#pragma once

#include <string_view>
#include <vector>

#include "internals/attr/records.h"
#include "internals/attr/slots.h"
#include "syntax/meta.h"

namespace vorlo::attr {

// Calls `parse_keyword` for each entry of each `#[vorlo(...)]`. An error that it throws is
// recorded and ends that one attribute.
template <class ParseKeyword>
void for_each_keyword(ctxt::Ctxt& cx, const std::vector<syntax::Attribute>& attrs,
                      const ParseKeyword& parse_keyword) {
  for (const syntax::Attribute& attribute : attrs) {
    if (attribute.path != symbol::vorlo && attribute.path != symbol::raw_vorlo) continue;
    try {
      syntax::for_each_entry(syntax::attribute_list(attribute), parse_keyword);
    } catch (const syntax::Error& error) {
      cx.push_error(error);
    }
  }
}

// `place` is "container", "variant" or "field".
[[noreturn]] void reject_unknown_keyword(std::string_view place, const syntax::Meta& meta);

// The name that an identifier has in data: `r#type` is "type".
name::Name unraw(const Ident& ident);

// The slots of `rename_all` or `rename_all_fields`.
class RenameRulesAttr {
 public:
  RenameRulesAttr(ctxt::Ctxt& cx, symbol::Symbol keyword)
      : cx_(cx), keyword_(keyword), rules_(cx, keyword) {}

  void parse(const syntax::Meta& meta);
  RenameRulePair get() const;

 private:
  ctxt::Ctxt& cx_;
  symbol::Symbol keyword_;
  SidesAttr<case_::RenameRule> rules_;
};

// The slots of the keywords that mean the same on a variant and on a field.
struct CommonSlots {
  ctxt::Ctxt& cx;
  SidesAttr<name::Name> rename{cx, symbol::rename};
  VecAttr<name::Name> aliases{cx, symbol::rename};
  FlagAttr skip_serializing{cx, symbol::skip_serializing};
  FlagAttr skip_deserializing{cx, symbol::skip_deserializing};
  Attr<ExprPath> serialize_with{cx, symbol::serialize_with};
  Attr<ExprPath> deserialize_with{cx, symbol::deserialize_with};
  SidesAttr<Predicates> bound{cx, symbol::bound};
};

// False if the keyword is not one of those.
bool parse_common_keyword(CommonSlots& slots, const syntax::Meta& meta);

Common common_record(const CommonSlots& slots, const name::Name& source_name);

// Converts each of the two names that `rename` did not give, and makes the final deserialize name
// an alias.
void rename_by_rules(name::MultiName& name, RenameRulePair rules,
                     std::string (*apply)(case_::RenameRule, std::string_view));

}  // namespace vorlo::attr
