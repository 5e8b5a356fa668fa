#pragma once

#include "authored/screens/kit/ui_builder.h"
#include "engine/scene/scene.h"
#include "game/common/prelude.h"

namespace plonx {

inline constexpr const char* SandboxSceneName = "SandboxScene";

/// The scene that every sandbox location is built in: its services, camera and interface, but no scenery yet.
void BuildLocationScene(Scene& scene);
/// The same without the sandbox's tour: what every location's scene has. Gives the host of its windows.
UiBuilder BuildLocationSceneBase(Scene& scene);

}  // namespace plonx
