#pragma once

#include <string>
#include <string_view>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace plonx {

/// A particle system on a new child node, which emits that picture all over an area of the parent.
ParticleSystem& AddEmitter(Node& parent, std::string name, std::string_view picture, const Rect& area);

/// One burst of swelling, slowing puffs that hides the area for a moment.
ParticleSystem& AddCloud(Node& parent, std::string name, const Rect& area, Color color, Color otherColor);

/// Keeps the effect's node inactive, and sounds the clip when something activates it.
void HoldBack(ParticleSystem& effect, const std::string& sound);

/// How many particles suit an area, given how many suit one as large as a crate. It grows ever more slowly.
int CountFor(const Rect& area, int forCrate);
/// The same for their size, as a factor.
float SizeFor(const Rect& area);

}  // namespace plonx
