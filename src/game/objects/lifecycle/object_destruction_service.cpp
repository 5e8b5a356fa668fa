/*
 * Removes objects from the scene together with their entries in the tracker. The entry tells
 * whether an object goes back to the pool or is destroyed, so single objects are untracked first
 * and the returned entry is used. Bulk removals work on a list of entries gathered beforehand, and
 * untrack after the objects are gone.
 */
#include "game/objects/lifecycle/object_destruction_service.h"

#include <algorithm>

#include "engine/scene/node_pool.h"
#include "game/objects/health/damagable.h"
#include "game/objects/object_controller.h"

namespace plonx {
namespace {

// A part without a health model says nothing of life or death, so a character with none is taken by neither cleaner.
bool HasPartThatIs(bool isAlive, const Node& object) {
    return std::ranges::any_of(object.GetComponentsInChildren<IDamagable>(), [&](const IDamagable* part) {
        // The flags are opposites, so unequal means a match: asking for the living accepts a part
        // whose `IsDead` is false. One such part is enough, and a character with both living and
        // dead parts matches either request.
        return part->RuntimeModel() && part->RuntimeModel()->IsDead != isAlive;
    });
}

}  // namespace

ObjectDestructionService::ObjectDestructionService(ObjectTracker& objectTracker, NodePool& pool)
    : _objectTracker(objectTracker), _pool(pool) {}

void ObjectDestructionService::DestroyByObject(Node& targetObject) {
    DestroyUntracked(targetObject, _objectTracker.TryToUntrackObject(targetObject));
}

void ObjectDestructionService::DestroyByController(ObjectController& objectController) {
    const auto& identification = objectController.CurrentInitializationModel();
    Node& object = objectController.GetNode();
    // A known type lets the tracker look among objects of that type; without an initialization
    // model it is asked for the object alone.
    DestroyUntracked(object, identification
                                 ? _objectTracker.TryToUntrackObjectByType(identification->ObjectType, object)
                                 : _objectTracker.TryToUntrackObject(object));
}

void ObjectDestructionService::DestroyAllObjectsOfType(ObjectType objectType) {
    // Works on a copy, so the loop stays valid even if destroying an object changes the tracker's
    // list.
    DestroyObjects(CopyObjectsOfType(objectType));
    _objectTracker.UntrackAllObjectsOfType(objectType);
}

void ObjectDestructionService::DestroyRagdollsByIsAliveStatus(bool isAlive) {
    std::vector<TrackedObjectData> characters = CopyObjectsOfType(ObjectType::Character);
    std::erase_if(characters, [&](const TrackedObjectData& entry) {
        // Entries whose object is already gone are dropped first, since the check looks into the
        // object.
        return !entry.SceneObject || !HasPartThatIs(isAlive, *entry.SceneObject);
    });
    DestroyAndUntrack(characters);
}

void ObjectDestructionService::DestroyAllObjects() {
    DestroyObjects(_objectTracker.GetAllTrackedObjects());
    _objectTracker.UntrackAllObjects();
}

void ObjectDestructionService::DestroyAllSavableObjects() {
    std::vector<TrackedObjectData> objects = _objectTracker.GetAllTrackedObjects();
    // What is not savable stays both in the scene and in the tracker, which is why the tracker is
    // not simply cleared here as in `DestroyAllObjects`.
    std::erase_if(objects, [](const TrackedObjectData& entry) { return !entry.IsSavable; });
    DestroyAndUntrack(objects);
}

void ObjectDestructionService::DestroyObjects(const std::vector<TrackedObjectData>& trackedObjectData) {
    for (const TrackedObjectData& objectData : trackedObjectData) {
        DestroyByObjectData(objectData);
    }
}

void ObjectDestructionService::DestroyByObjectData(const TrackedObjectData& objectData) {
    if (!objectData.SceneObject) {
        return;
    }
    // A pooled object must go back to its pool and not be destroyed, so that it can be handed out
    // again.
    if (objectData.IsPooled) {
        _pool.Return(*objectData.SceneObject);
    } else {
        objectData.SceneObject->Destroy();
    }
}

std::vector<TrackedObjectData> ObjectDestructionService::CopyObjectsOfType(ObjectType objectType) const {
    const ObjectTracker::ObjectList* objects = _objectTracker.TryToGetAllObjectsOfType(objectType);
    // The tracker may return null for a type, which counts as no objects.
    return objects ? std::vector(objects->begin(), objects->end()) : std::vector<TrackedObjectData>();
}

void ObjectDestructionService::DestroyAndUntrack(const std::vector<TrackedObjectData>& selection) {
    DestroyObjects(selection);
    // One by one, because other objects of the same type may have to stay tracked.
    for (const TrackedObjectData& entry : selection) {
        _objectTracker.TryToUntrackObjectByType(entry.ObjectType, entry.SceneObject);
    }
}

void ObjectDestructionService::DestroyUntracked(Node& object, const std::optional<TrackedObjectData>& entry) {
    if (entry) {
        DestroyByObjectData(*entry);
    } else {
        // An object that the tracker did not know has no entry to say that it is pooled, so it is
        // destroyed outright.
        object.Destroy();
    }
}

}  // namespace plonx
