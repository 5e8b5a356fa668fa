#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/objects/catalogue/object_identification.h"
#include "game/saves/models/reference_targets.h"

namespace engine {
class NodePool;
}

namespace plonx {

class ISpawnableToolCatalogue;
class ObjectController;
class ObjectInitializer;
class ObjectReconstructor;
class ObjectsDataLibraries;
class ObjectTracker;
class ConsumableObjectsManager;

/// Which tracked ids the objects get that are spawned from saved models.
enum class TrackerIdType {
    /// Fresh ones.
    GetFromTracker = 0,
    /// The saved ones, even if they are in use.
    KeepFromModel = 1,
    /// The saved ones while the batch is linked and initialized, and then fresh ones.
    KeepJustForInitialization = 2,
};

/// How one catalogue object is spawned.
struct SpawnOptions {
    /// Puts the object into its authored start state. Otherwise its parts have no models yet.
    bool Initialize = true;
    bool RegisterInTracker = true;
    /// Empty for a fresh id.
    std::string OverrideTrackerId;
    bool IsSavable = true;
    Placement Where;
    /// Spends one use of a limited object, and refuses one that has none left.
    bool ConsumeObject = false;
    /// Where the use was spent, for analytics.
    std::string AnalyticsPlacement;
};

/// The only way into a scene for placed objects.
class ObjectsSpawner final : public Object {
public:
    ObjectsSpawner(Container& container, ObjectTracker& objectTracker, ObjectsDataLibraries& objectsDataLibraries,
                   NodePool& pool);
    void Construct(Container& container);

    /// The spawner that was made last, while its scene lasts. For code that no container builds.
    static Ref<ObjectsSpawner> Instance();

    /// The new object's controller, or null when there is no record or the record has no template.
    ObjectController* TryToSpawnByObjectData(const std::shared_ptr<ISpawnableObjectParams>& spawnableObjectData,
                                             const SpawnOptions& options = {});
    /// Looks among the objects and then among the tools. Null for an unknown id.
    ObjectController* TryToSpawnById(const std::string& id, const SpawnOptions& options = {});

    /// Spawns all, links them to each other and only then initializes them. The objects keep the models, so pass clones
    /// of any that are still needed. A model that cannot be spawned is passed over.
    std::vector<Ref<ObjectController>> TryToSpawnObjectsFromModels(const std::vector<ObjectModelPtr>& objectModels,
                                                                   TrackerIdType trackerIdType);
    /// The same, spending the uses of the limited objects among them first. False, with nothing spawned or spent,
    /// when one of them has fewer uses left than the models need.
    bool TryToSpawnObjectsFromModels(const std::vector<ObjectModelPtr>& objectModels, TrackerIdType trackerIdType,
                                     std::vector<Ref<ObjectController>>& spawnedControllers, bool consumeObjects,
                                     std::string_view analyticsPlacement);

    /// A copy in the same place and state, with copies of its pieces. Null when the object cannot be copied, or when
    /// it is to spend uses of limited objects and has too few left.
    ObjectController* TryToSpawnCopy(ObjectController& objectController, bool consumeObject = false,
                                     std::string_view analyticsPlacement = {});

    /// Instantiates and injects any template. Nothing is registered or initialized.
    Node& InstantiatePrefab(const TemplatePtr& prefab, Node* parent = nullptr);
    template <class T>
    T& InstantiatePrefab(const TemplatePtr& prefab, Node* parent = nullptr) {
        return InstantiatePrefab(prefab, parent).RequireComponent<T>();
    }

    /// Takes an instance from the pool and tracks it. The destruction service gives it back.
    Node& SpawnSimpleObjectInPool(const TemplatePtr& prefab, Placement placement = {});
    template <class T>
    T& SpawnSimpleObjectInPool(const TemplatePtr& prefab, const Placement& placement = {}) {
        return SpawnSimpleObjectInPool(prefab, placement).RequireComponent<T>();
    }

private:
    SpawnedObjects SpawnUninitialized(const std::vector<ObjectModelPtr>& objectModels, bool keepsIds);
    void InitializeFromModels(const SpawnedObjects& spawned);
    void RenewTrackedId(ObjectController& controller);
    /// The location's stock of limited objects, if it keeps one.
    ConsumableObjectsManager* Consumables() const;

    Container& _container;
    ObjectTracker& _objectTracker;
    ObjectsDataLibraries& _objectsDataLibraries;
    NodePool& _pool;
    ISpawnableToolCatalogue* _toolCatalogue = nullptr;
    ObjectInitializer* _objectInitializer = nullptr;
    ObjectReconstructor* _objectReconstructor = nullptr;
    Ref<Node> _spawnedPoolObjectsParent;
};

}  // namespace plonx
