#include "game/services/debug/debug_options.h"

#include "engine/core/per_run.h"

namespace plonx {

DebugOptions& DebugOptions::Current() {
    return engine::PerRun<DebugOptions>();
}

}  // namespace plonx
