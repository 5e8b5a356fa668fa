#pragma once

#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

inline constexpr const char* SandboxSceneName = "SandboxScene";

/// The scene that every sandbox location is built in: its services, camera and interface, but no scenery yet.
void BuildLocationScene(Scene& scene);

}  // namespace plonx
