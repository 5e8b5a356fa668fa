#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace plonx {

// Each adds a child node. The area is in the parent's space, and particles rise however the parent is turned.

/// Flames that loop once they are played.
ParticleSystem& AddFlames(Node& parent, const Rect& area);
/// Smoke that loops. Put it under flames, and it starts and stops with them.
ParticleSystem& AddSmoke(Node& parent, const Rect& area);
/// The cloud of ash and embers in which something ends that has burnt away. Its node is inactive.
ParticleSystem& AddAshCloud(Node& parent, const Rect& area);

}  // namespace plonx
