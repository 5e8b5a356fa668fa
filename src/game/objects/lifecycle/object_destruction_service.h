#pragma once

#include <vector>

#include "game/objects/lifecycle/object_tracker.h"

namespace engine {
class NodePool;
}

namespace plonx {

class ObjectController;

/// The only way out of a scene for placed objects. An object is out of the tracker when a call returns; a pooled one is
/// back in the pool by then, and any other goes at the end of the frame.
class ObjectDestructionService {
public:
    ObjectDestructionService(ObjectTracker& objectTracker, NodePool& pool);

    /// An object that is not tracked is destroyed all the same.
    void DestroyByObject(Node& targetObject);
    void DestroyByController(ObjectController& objectController);

    void DestroyAllObjectsOfType(ObjectType objectType);
    /// Removes the characters that have at least one part that is alive, or one that is dead.
    void DestroyRagdollsByIsAliveStatus(bool isAlive);
    void DestroyAllObjects();
    void DestroyAllSavableObjects();

    /// These two dispose of objects without untracking them.
    void DestroyObjects(const std::vector<TrackedObjectData>& trackedObjectData);
    void DestroyByObjectData(const TrackedObjectData& objectData);

private:
    std::vector<TrackedObjectData> CopyObjectsOfType(ObjectType objectType) const;
    void DestroyAndUntrack(const std::vector<TrackedObjectData>& selection);
    void DestroyUntracked(Node& object, const std::optional<TrackedObjectData>& entry);

    ObjectTracker& _objectTracker;
    NodePool& _pool;
};

}  // namespace plonx
