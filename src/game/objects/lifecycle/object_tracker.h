#pragma once

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/objects/catalogue/object_identification.h"

namespace plonx {

/// One entry of the tracker.
struct TrackedObjectData {
    plonx::ObjectType ObjectType = plonx::ObjectType::None;
    /// The object's root. It is dead if the object was destroyed behind the tracker's back.
    Ref<Node> SceneObject;
    /// It goes back to the pool in place of being destroyed.
    bool IsPooled = false;
    std::string ObjectId;
    bool IsSavable = false;
};

/// A scene's registry of placed objects: files each under its type, and gives it an id. Registering, finding and
/// untracking an object take the same time however many there are.
class ObjectTracker {
public:
    /// In the order of registration.
    using ObjectList = std::list<TrackedObjectData>;
    /// The lists, in the order in which their types first came.
    using Dictionary = std::list<std::pair<ObjectType, ObjectList>>;

    Event<const Dictionary&> OnDictionaryUpdated;
    Event<const TrackedObjectData&> OnObjectRegistered;
    Event<const TrackedObjectData&> OnObjectUntracked;
    /// The number of pieces, and of props, at each change of the count in any tracker.
    static Event<int>& ObjectPart();
    static Event<int>& ObjectSpawned();

    /// A dead object is refused, with an empty entry. An id that is given is taken as it is, even if it is in use.
    TrackedObjectData RegisterObject(ObjectType type, Node& newObject, bool isPooled = false,
                                     std::string overrideTrackerId = {}, bool isSavable = true);

    /// A GUID that no entry has.
    std::string GetUniqueObjectId() const;
    /// Empty unless the object is filed under that type.
    std::string TryGetObjectId(ObjectType objectType, Node& targetObject) const;
    /// Gives the object a new id and returns it, silently. Empty unless the object is filed under that type.
    std::string UpdateObjectId(ObjectType objectType, Node& targetObject);

    /// The live list, stale entries included, or null if the type has none. Copy it before a loop that untracks.
    const ObjectList* TryToGetAllObjectsOfType(ObjectType objectType) const;
    /// A copy of the entries whose objects still exist.
    std::vector<TrackedObjectData> GetAllTrackedObjects() const;
    /// Calls `visit(const TrackedObjectData&)` for the same entries, without a copy. It must not untrack any.
    template <class Visit>
    void ForEachTrackedObject(Visit&& visit) const {
        for (const auto& [type, objects] : _dictionary) {
            for (const TrackedObjectData& entry : objects) {
                if (entry.SceneObject) {
                    visit(entry);
                }
            }
        }
    }

    /// Both counts include stale entries.
    int GetNumCurrentTypeObject(ObjectType objectType) const;
    int CurrentObjectsAmount() const { return _currentObjectsAmount; }

    /// The entry that was removed, if there was one.
    std::optional<TrackedObjectData> TryToUntrackObject(const Ref<Node>& target);
    std::optional<TrackedObjectData> TryToUntrackObjectByType(ObjectType objectType, const Ref<Node>& target);
    /// The type keeps its list, empty.
    void UntrackAllObjectsOfType(ObjectType objectType);
    void UntrackAllObjects();

    void DebugLogState() const { OnDictionaryUpdated.Fire(_dictionary); }

private:
    ObjectList* FindList(ObjectType objectType);
    std::optional<ObjectList::iterator> FindEntry(ObjectType objectType, const Ref<Node>& target) const;
    TrackedObjectData Remove(ObjectList& objects, ObjectList::iterator entry);
    void RemoveAll(ObjectList& objects);
    void AnnounceCount() const;

    Dictionary _dictionary;
    /// The entries of each object, oldest first. Only a pooled object that was taken twice has more than one.
    std::unordered_map<Ref<Node>, std::vector<ObjectList::iterator>> _entriesByObject;
    std::unordered_multiset<std::string> _ids;
    int _currentObjectsAmount = 0;
};

}  // namespace plonx
