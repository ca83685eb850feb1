#pragma once

#include "syntax/item.h"

namespace vorlo::receiver {

// Spells out `Self` in the item's bounds, where clause and field types. Generated code repeats
// those inside helper types, where `Self` would mean the helper.
void replace_receiver(syntax::DeriveInput& input);

}  // namespace vorlo::receiver
