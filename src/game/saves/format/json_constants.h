#pragma once

#include "engine/storage/record_json.h"

namespace plonx {

struct JsonConstants {
    /// The one format of every JSON file that the game writes.
    static constexpr engine::RecordFormat DefaultSettings{.WithMetadata = true, .ModuleName = "PLONX.Game"};
};

}  // namespace plonx
