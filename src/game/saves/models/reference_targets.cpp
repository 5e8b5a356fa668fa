/*
 * Indexes the objects of one load and the tracked ones by tracked id in two tables, and looks up a
 * controller in the first before the second.
 */
#include "game/saves/models/reference_targets.h"

#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"

namespace plonx {

ReferenceTargets::ReferenceTargets(const SpawnedObjects& spawned, const ObjectTracker& tracker) {
    for (const auto& [controller, model] : spawned) {
        _spawned.try_emplace(model->objectTrackedId, controller);
    }
    tracker.ForEachTrackedObject(
        [this](const TrackedObjectData& entry) { _tracked.try_emplace(entry.ObjectId, entry.SceneObject); });
}

ObjectController* ReferenceTargets::Find(const std::string& trackedId) const {
    // An entry whose reference is empty does not end the search: the tracked objects are asked
    // next.
    if (const auto spawned = _spawned.find(trackedId); spawned != _spawned.end() && spawned->second) {
        return spawned->second.Get();
    }
    const auto tracked = _tracked.find(trackedId);
    return tracked != _tracked.end() && tracked->second ? tracked->second->GetComponent<ObjectController>() : nullptr;
}

}  // namespace plonx
