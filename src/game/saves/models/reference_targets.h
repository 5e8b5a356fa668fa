#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/saves/models/object_model.h"

namespace plonx {

class ObjectController;
class ObjectTracker;

/// The objects of one load or copy in the order they were spawned, each with the model that it was spawned from.
using SpawnedObjects = std::vector<std::pair<Ref<ObjectController>, ObjectModelPtr>>;

/// The objects among which saved references look for their targets. Make one for a whole batch of models.
class ReferenceTargets {
public:
    /// `spawned` is empty when nothing was spawned, as in a rewind.
    ReferenceTargets(const SpawnedObjects& spawned, const ObjectTracker& tracker);

    /// The first object that was spawned from a model with this tracked id, else the first that is tracked under it.
    ObjectController* Find(const std::string& trackedId) const;

private:
    std::unordered_map<std::string, Ref<ObjectController>> _spawned;
    std::unordered_map<std::string, Ref<Node>> _tracked;
};

}  // namespace plonx
