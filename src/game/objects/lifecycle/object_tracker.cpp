/*
 * Keeps three views of the same entries in step: the lists by type that own them, an index from
 * each object to its list iterators, and a multiset of the ids in use. RegisterObject adds to all
 * three, and every way of untracking ends in Remove, which takes from all three. Listeners are
 * called only while the three agree, so they may query the tracker from inside an event.
 * AnnounceCount follows each registration or removal and passes on the sizes of two of the lists.
 */
#include "game/objects/lifecycle/object_tracker.h"

#include "engine/storage/guid.h"
#include "game/objects/object_controller.h"

namespace plonx {
namespace {

// Held through PerRun and not in a tracker, so that every tracker fires the same pair of events.
struct CountEvents {
    Event<int> ObjectPart;
    Event<int> ObjectSpawned;
};

}  // namespace

Event<int>& ObjectTracker::ObjectPart() {
    return PerRun<CountEvents>().ObjectPart;
}

Event<int>& ObjectTracker::ObjectSpawned() {
    return PerRun<CountEvents>().ObjectSpawned;
}

TrackedObjectData ObjectTracker::RegisterObject(ObjectType type, Node& newObject, bool isPooled,
                                                std::string overrideTrackerId, bool isSavable) {
    // An object without a controller cannot be asked whether it is dead, and is accepted.
    const auto* controller = newObject.GetComponent<ObjectController>();
    if (controller && controller->IsDead()) {
        return {};
    }
    ObjectList* objects = FindList(type);
    if (!objects) {
        objects = &_dictionary.emplace_back(type, ObjectList()).second;
    }
    std::string id = overrideTrackerId.empty() ? GetUniqueObjectId() : std::move(overrideTrackerId);
    const TrackedObjectData entry{type, newObject, isPooled, std::move(id), isSavable};
    // The index stores list iterators, which stay valid while other entries come and go. With a
    // vector for the list, a later registration could leave them dangling.
    _entriesByObject[entry.SceneObject].push_back(objects->insert(objects->end(), entry));
    _ids.insert(entry.ObjectId);

    OnDictionaryUpdated.Fire(_dictionary);
    ++_currentObjectsAmount;
    AnnounceCount();
    OnObjectRegistered.Fire(entry);
    // This is the local copy, so it is still good if a listener has just untracked the object.
    return entry;
}

std::string ObjectTracker::GetUniqueObjectId() const {
    std::string id = NewGuid();
    while (_ids.contains(id)) {
        id = NewGuid();
    }
    return id;
}

std::string ObjectTracker::TryGetObjectId(ObjectType objectType, Node& targetObject) const {
    const auto entry = FindEntry(objectType, targetObject);
    return entry ? (*entry)->ObjectId : std::string();
}

// The id is replaced both in the entry and in the id set, since Remove later looks up the entry's
// id there and erases what it finds.
std::string ObjectTracker::UpdateObjectId(ObjectType objectType, Node& targetObject) {
    const auto entry = FindEntry(objectType, targetObject);
    if (!entry) {
        return {};
    }
    const std::string id = GetUniqueObjectId();
    // Erasing by iterator takes out one occurrence. Erasing by value would also drop the same id
    // held by another entry, which an override id makes possible.
    _ids.erase(_ids.find((*entry)->ObjectId));
    _ids.insert(id);
    (*entry)->ObjectId = id;
    return id;
}

const ObjectTracker::ObjectList* ObjectTracker::TryToGetAllObjectsOfType(ObjectType objectType) const {
    return const_cast<ObjectTracker*>(this)->FindList(objectType);
}

std::vector<TrackedObjectData> ObjectTracker::GetAllTrackedObjects() const {
    std::vector<TrackedObjectData> entries;
    // Each entry has one id in the set, stale entries included, so this is an upper bound for the
    // copy.
    entries.reserve(_ids.size());
    ForEachTrackedObject([&](const TrackedObjectData& entry) { entries.push_back(entry); });
    return entries;
}

int ObjectTracker::GetNumCurrentTypeObject(ObjectType objectType) const {
    const ObjectList* objects = TryToGetAllObjectsOfType(objectType);
    return objects ? static_cast<int>(objects->size()) : 0;
}

// Removes one entry at most, from the first type that has the object. It returns straight after a
// removal, so the loop never steps on through a dictionary that a listener may have changed.
std::optional<TrackedObjectData> ObjectTracker::TryToUntrackObject(const Ref<Node>& target) {
    for (const auto& [type, objects] : _dictionary) {
        if (auto removed = TryToUntrackObjectByType(type, target)) {
            return removed;
        }
    }
    return std::nullopt;
}

std::optional<TrackedObjectData> ObjectTracker::TryToUntrackObjectByType(ObjectType objectType,
                                                                         const Ref<Node>& target) {
    const auto entry = FindEntry(objectType, target);
    if (!entry) {
        return std::nullopt;
    }
    TrackedObjectData removed = Remove(*FindList(objectType), *entry);
    OnObjectUntracked.Fire(removed);
    OnDictionaryUpdated.Fire(_dictionary);
    AnnounceCount();
    return removed;
}

// The emptied list stays in the dictionary, which lets AnnounceCount still find it and report 0
// for a counted type.
void ObjectTracker::UntrackAllObjectsOfType(ObjectType objectType) {
    if (ObjectList* objects = FindList(objectType)) {
        RemoveAll(*objects);
        OnDictionaryUpdated.Fire(_dictionary);
        AnnounceCount();
    }
}

void ObjectTracker::UntrackAllObjects() {
    for (auto& [type, objects] : _dictionary) {
        RemoveAll(objects);
    }
    // A listener may have registered something during the clearing, so only lists that are empty
    // now are dropped.
    _dictionary.remove_if([](const auto& list) { return list.second.empty(); });
    AnnounceCount();
}

ObjectTracker::ObjectList* ObjectTracker::FindList(ObjectType objectType) {
    for (auto& [type, objects] : _dictionary) {
        if (type == objectType) {
            return &objects;
        }
    }
    return nullptr;
}

// Goes through the object index and not the type's list, so the cost depends only on how often
// this object is filed. Of several entries under one type, the oldest is returned.
std::optional<ObjectTracker::ObjectList::iterator> ObjectTracker::FindEntry(ObjectType objectType,
                                                                            const Ref<Node>& target) const {
    const auto found = _entriesByObject.find(target);
    if (found == _entriesByObject.end()) {
        return std::nullopt;
    }
    for (const auto entry : found->second) {
        if (entry->ObjectType == objectType) {
            return entry;
        }
    }
    return std::nullopt;
}

// The entry must belong to `objects`. Its data is moved out first, so the later steps read
// `removed`; the list node goes last, because the index is searched for its iterator.
TrackedObjectData ObjectTracker::Remove(ObjectList& objects, ObjectList::iterator entry) {
    TrackedObjectData removed = std::move(*entry);
    const auto found = _entriesByObject.find(removed.SceneObject);
    std::erase(found->second, entry);
    if (found->second.empty()) {
        _entriesByObject.erase(found);
    }
    _ids.erase(_ids.find(removed.ObjectId));
    objects.erase(entry);
    --_currentObjectsAmount;
    return removed;
}

// One at a time, since a listener may untrack others.
void ObjectTracker::RemoveAll(ObjectList& objects) {
    while (!objects.empty()) {
        OnObjectUntracked.Fire(Remove(objects, objects.begin()));
    }
}

void ObjectTracker::AnnounceCount() const {
    if (const ObjectList* pieces = TryToGetAllObjectsOfType(ObjectType::ObjectPart)) {
        ObjectPart().Fire(static_cast<int>(pieces->size()));
    }
    if (const ObjectList* props = TryToGetAllObjectsOfType(ObjectType::Environment)) {
        ObjectSpawned().Fire(static_cast<int>(props->size()));
    }
    OnDictionaryUpdated.Fire(_dictionary);
}

}  // namespace plonx
