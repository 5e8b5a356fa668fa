#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

// What lets an object be dragged onto a character. Call one of these last. What is held must be listed in the armoury
// too, and places are fractions of the picture.

void IsWearable(const ObjectBuilder& garment);
/// It needs its weapon controller. The aim line runs along the x axis of `muzzle`.
void IsHeldToShoot(const ObjectBuilder& gun, Vec2 grip, Node& muzzle);
/// It points right, and is swung by aiming it.
void IsHeldToSwing(const ObjectBuilder& weapon, Vec2 grip);
/// It points right, and is aimed without firing anything.
void IsHeldToPoint(const ObjectBuilder& tool, Vec2 grip);
/// It sits on a bone and does nothing.
void IsCarried(const ObjectBuilder& object, Vec2 seat);

/// The name of the child node that comes to lie on the bone.
inline constexpr const char* GripNode = "Grip";

}  // namespace plonx
