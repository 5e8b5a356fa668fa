#pragma once

#include "engine/platform/platform.h"

namespace plonx {

/// Tunes the engine before the first scene loads.
struct ProjectSettingsInstaller {
    static constexpr int TargetFrameRate = 120;

    static void Init() { engine::Platform::SetTargetFrameRate(TargetFrameRate); }
};

}  // namespace plonx
