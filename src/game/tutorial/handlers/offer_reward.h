#pragma once

#include <memory>

namespace plonx {

class ObjectData;
class ObjectDestructionService;
class ObjectTracker;
class ObjectsSpawner;

/// Places the item and puts it into the hand of the first character on the scene; if it is a weapon, every other
/// placed weapon goes. False when there is no character, nothing could be placed, or it is not a weapon.
bool TryGiveItemToRagdoll(const std::shared_ptr<ObjectData>& data, ObjectTracker& tracker, ObjectsSpawner& spawner,
                          ObjectDestructionService& destruction);

}  // namespace plonx
