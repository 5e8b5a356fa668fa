#pragma once

namespace engine {

class BodyLink;
class PhysicsWorld;

/// Takes a fast body back along the step's path to the first thing that it has run into or through.
/// It keeps its velocity, and the next step resolves the contact.
void Sweep(BodyLink& body, const PhysicsWorld& world);

}  // namespace engine
