#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

/// What an animation does to the hip, which the puppet's angles alone cannot say.
struct RagdollAnimationSettings {
    /// Scales the hip's standing height, and how far below it looks for ground.
    float additionalYPositionMultiplier = 1;
    /// Where the hip travels while the animation plays, for a ragdoll that faces right.
    Vec2 movementDirection;
    /// The speed of that travel, in units a second.
    float movementForce = 0;
};

/// One animation that a ragdoll can be told to play.
struct RagdollAnimationContainer {
    /// What the state machine's "CurrentAnimationId" selects it by, and what saves hold.
    int UniqueId = 0;
    RagdollAnimationSettings AnimationSettings;
};

using RagdollAnimationPtr = std::shared_ptr<RagdollAnimationContainer>;

/// All the animations of a kind of ragdoll.
struct RagdollAnimationLibrary {
    std::vector<RagdollAnimationPtr> RagdollAnimationContainers;
    /// Stands in for a saved animation that the library does not have.
    RagdollAnimationPtr DefaultClip;

    /// The first with that id, or null.
    RagdollAnimationPtr GetAnimationContainerFromId(int id) const;
};

}  // namespace plonx
