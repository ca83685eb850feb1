#pragma once

namespace vorlo {

enum class DeriveKind { Serialize, Deserialize };

}  // namespace vorlo
