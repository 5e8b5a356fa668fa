#pragma once

namespace engine {

class BodyLink;
class PhysicsWorld;

/// Whether the step has taken a dynamic body far enough to run into or through something. Nothing but its own step
/// and its own sweep change the answer.
bool NeedsSweep(const BodyLink& body);

/// Takes a fast body that needs it back along the step's path to the first thing that it has run into or through.
/// It keeps its velocity, and the next step resolves the contact.
void Sweep(BodyLink& body, const PhysicsWorld& world);

}  // namespace engine
