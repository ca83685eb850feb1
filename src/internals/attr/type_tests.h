// Recognising types by their spelling alone: no name is resolved and no alias looked through.
#pragma once

#include <string_view>

#include "syntax/type.h"

namespace vorlo::attr {

using TypeTest = bool (*)(const syntax::Type&);

// Exactly `name`, or `name<>`.
bool is_primitive_path(const syntax::Path& path, std::string_view name);

bool is_str(const syntax::Type& type);
bool is_slice_u8(const syntax::Type& type);

// `Cow<'a, T>` where `T` passes `element`.
bool is_cow(const syntax::Type& type, TypeTest element);

// `&str` or `&[u8]`, bare or in one `Option`: these can only be deserialized by borrowing.
bool borrows_implicitly(const syntax::Type& type);

bool is_phantom_data(const syntax::Path& path);
bool is_phantom_data(const syntax::Type& type);

}  // namespace vorlo::attr
