#pragma once

#include <algorithm>

#include "engine/physics/simulation/body_link.h"

namespace engine {

class PhysicsWorld;

/// A body that travels less in a step sinks in too little to be seen, unless it is thinner still.
inline float MinSweptTravelOf(const BodyLink& body) {
    constexpr float MinSweptTravel = 0.03f;
    return std::min(MinSweptTravel, body.Thickness() / 2);
}

/// Whether the step has taken a dynamic body far enough to run into or through something. Nothing but its own step
/// and its own sweep change the answer. Inline, since the step asks it of every body.
inline bool NeedsSweep(const BodyLink& body) {
    const float minTravel = MinSweptTravelOf(body);
    return LengthSquared(body.Travel()) > minTravel * minTravel && body.Box().GetType() == b2_dynamicBody;
}

/// Takes a fast body that needs it back along the step's path to the first thing that it has run into or through.
/// It keeps its velocity, and the next step resolves the contact.
void Sweep(BodyLink& body, const PhysicsWorld& world);

}  // namespace engine
