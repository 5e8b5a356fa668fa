#pragma once

#include "engine/scene/node_template.h"

namespace engine {
class Node;
}

namespace plonx {

/// Where the console's button stands: at the left, above the object menu of a location. The HUD's diagnostics follow
/// it in the same row.
inline constexpr float DebugButtonBottom = 176;
inline constexpr float DebugButtonWidth = 128;

/// In a debug run, the developers' console over every scene, with its corner button. Otherwise nothing.
void BuildDebugConsole(engine::Node& root);

/// The line that collider outlines are drawn with: a closed loop over the scene, from 0.01 to 0.06 wide.
engine::TemplatePtr ColliderLineTemplate();

}  // namespace plonx
