#pragma once

#include "engine/scene/node_template.h"

namespace engine {
class Node;
}

namespace plonx {

/// In a debug run, the developers' console over every scene, with its corner button. Otherwise nothing.
void BuildDebugConsole(engine::Node& root);

/// The line that collider outlines are drawn with: a closed loop over the scene, from 0.01 to 0.06 wide.
engine::TemplatePtr ColliderLineTemplate();

}  // namespace plonx
