#pragma once

namespace engine {
class Node;
}

namespace plonx {

/// In a debug run, the developers' console over every scene, with its corner button. Otherwise nothing.
void BuildDebugConsole(engine::Node& root);

}  // namespace plonx
