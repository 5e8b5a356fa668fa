/*
 * Turns catalogue records, ids, saved models and live objects into new scene objects. Single
 * spawns check and spend stock, instantiate, hand out function presets, register and initialize,
 * in that order. Batches send each model through the same path with initialization off, then
 * rebuild, link and initialize the objects together, so that a reference can point to an object
 * that comes later in the list. A copy is a batch of cloned models. Pooled objects take a separate
 * path that only places and tracks them.
 */
#include "game/objects/spawning/objects_spawner.h"

#include "engine/injection/container.h"
#include "engine/scene/node_pool.h"
#include "engine/scene/scene.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/spawn_contracts.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

// One slot for each run, overwritten by every new spawner, so the latest one built is the one that
// `Instance` returns.
struct NewestSpawner {
    Ref<ObjectsSpawner> Spawner;
};

/// One bad model must not cost the player the rest of a save.
template <class Step>
void LogAndGoOn(Step step) {
    // Catches only what derives from `std::exception`; anything else still leaves the loop that
    // called it.
    try {
        step();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

/// Each sub-object with a controller of its own gets the functions of its own record.
void SetInteractableObjectFunctionsPresets(Node& root) {
    for (auto* receiver : root.GetComponentsInChildren<IObjectFunctionsReceiver>(Inactive::Include)) {
        // The receiver is known only by its interface, so a cross-cast to `Component` is needed to
        // reach its node. A receiver that is no component throws `std::bad_cast`.
        auto* controller = dynamic_cast<Component&>(*receiver).GetNode().GetComponentInParent<ObjectController>();
        const auto record = std::dynamic_pointer_cast<ISpawnableObjectParams>(controller->DefaultInitializationModel());
        // A model of another kind, or a record without a preset, leaves the receiver as it was.
        if (record && record->FunctionsPreset) {
            receiver->ReceiveFunctions(*record->FunctionsPreset);
        }
    }
}

ModelProvider* ProviderOf(const ObjectController& controller) {
    return controller.GetNode().GetComponent<ModelProvider>();
}

}  // namespace

ObjectsSpawner::ObjectsSpawner(Container& container, ObjectTracker& objectTracker,
                               ObjectsDataLibraries& objectsDataLibraries, NodePool& pool)
    : _container(container), _objectTracker(objectTracker), _objectsDataLibraries(objectsDataLibraries), _pool(pool) {
    PerRun<NewestSpawner>().Spawner = this;
}

void ObjectsSpawner::Construct(Container& container) {
    container.Fill(_objectInitializer, _objectReconstructor);
    // Optional: without a tool catalogue, an id that the object libraries lack is simply unknown.
    _toolCatalogue = container.TryResolve<ISpawnableToolCatalogue>();
}

Ref<ObjectsSpawner> ObjectsSpawner::Instance() {
    return PerRun<NewestSpawner>().Spawner;
}

ObjectController* ObjectsSpawner::TryToSpawnByObjectData(
    const std::shared_ptr<ISpawnableObjectParams>& spawnableObjectData, const SpawnOptions& options) {
    if (!spawnableObjectData || !spawnableObjectData->Prefab) {
        return nullptr;
    }
    // Stock is settled before anything is instantiated, so a refusal leaves no half-made object
    // behind. An id without a stock entry is not limited here, while an entry with an amount of 0
    // refuses and one with 1 still passes.
    if (options.ConsumeObject) {
        if (ConsumableObjectsManager* consumables = Consumables()) {
            const ConsumableObjectData* stock = consumables->GetConsumableObjectData(spawnableObjectData->Id);
            if (stock && stock->CurrentAmount <= 0) {
                return nullptr;
            }
            consumables->ConsumeObject(spawnableObjectData->Id, 1, true, options.AnalyticsPlacement);
        }
    }
    Node& object = _container.Instantiate(spawnableObjectData->Prefab, options.Where);
    auto& controller = object.RequireComponent<ObjectController>();
    if (spawnableObjectData->ObjectType != ObjectType::Character) {
        SetInteractableObjectFunctionsPresets(object);
    }
    if (options.RegisterInTracker) {
        _objectTracker.RegisterObject(spawnableObjectData->ObjectType, object, false, options.OverrideTrackerId,
                                      options.IsSavable);
    }
    // A pair with no model asks for the authored start state. Batches turn this off because they
    // apply their saved models later, once all objects exist.
    if (ModelProvider* provider = ProviderOf(controller); provider && options.Initialize) {
        _objectInitializer->ApplyModels(true, {{provider, nullptr}});
    }
    return &controller;
}

ObjectController* ObjectsSpawner::TryToSpawnById(const std::string& id, const SpawnOptions& options) {
    // An entry in the object libraries settles the matter: if its record cannot be spawned, the
    // tools are not tried.
    if (const ObjectDataContainerPtr entry = _objectsDataLibraries.GetDataContainerById(id)) {
        return TryToSpawnByObjectData(entry->ObjectData, options);
    }
    return _toolCatalogue ? TryToSpawnByObjectData(_toolCatalogue->GetSpawnableToolDataById(id), options) : nullptr;
}

std::vector<Ref<ObjectController>> ObjectsSpawner::TryToSpawnObjectsFromModels(
    const std::vector<ObjectModelPtr>& objectModels, TrackerIdType trackerIdType) {
    // Both Keep modes spawn with the saved ids; only `GetFromTracker` starts with fresh ones.
    const SpawnedObjects spawned = SpawnUninitialized(objectModels, trackerIdType != TrackerIdType::GetFromTracker);
    InitializeFromModels(spawned);

    std::vector<Ref<ObjectController>> controllers;
    for (const auto& [controller, model] : spawned) {
        // Renewal has to wait until the whole batch is linked and initialized, since the saved ids
        // are meant to hold until then. The result can be shorter than the input, because models
        // that failed to spawn are missing from it.
        if (trackerIdType == TrackerIdType::KeepJustForInitialization) {
            RenewTrackedId(*controller);
        }
        controllers.push_back(controller);
    }
    return controllers;
}

bool ObjectsSpawner::TryToSpawnObjectsFromModels(const std::vector<ObjectModelPtr>& objectModels,
                                                 TrackerIdType trackerIdType,
                                                 std::vector<Ref<ObjectController>>& spawnedControllers,
                                                 bool consumeObjects, std::string_view analyticsPlacement) {
    // Cleared first, so a refusal also leaves the caller with an empty list and not with results
    // from an earlier call.
    spawnedControllers.clear();
    ConsumableObjectsManager* consumables = consumeObjects ? Consumables() : nullptr;
    if (consumables) {
        // The uses that the models need, by id in the order in which the ids first come.
        std::vector<std::pair<std::string, int>> needed;
        // Uses are added up for each id, because checking model by model would let duplicates
        // through. Models with ids A, B, A need two of A and one of B; with one A in stock, 1 < 2
        // refuses the batch.
        for (const ObjectModelPtr& model : objectModels) {
            if (!model || !model->IdentificationParams) {
                continue;
            }
            const std::string& id = model->IdentificationParams->Id;
            const auto found = std::ranges::find(needed, id, &std::pair<std::string, int>::first);
            if (found == needed.end()) {
                needed.emplace_back(id, 1);
            } else {
                ++found->second;
            }
        }
        // All ids are checked before the first one is spent. In a single loop, a shortage at the
        // second id would come after the first had been charged.
        for (const auto& [id, count] : needed) {
            const ConsumableObjectData* stock = consumables->GetConsumableObjectData(id);
            if (stock && stock->CurrentAmount < count) {
                return false;
            }
        }
        for (const auto& [id, count] : needed) {
            consumables->ConsumeObject(id, count, true, analyticsPlacement);
        }
    }
    spawnedControllers = TryToSpawnObjectsFromModels(objectModels, trackerIdType);
    return true;
}

ConsumableObjectsManager* ObjectsSpawner::Consumables() const {
    return _container.TryResolve<ConsumableObjectsManager>();
}

SpawnedObjects ObjectsSpawner::SpawnUninitialized(const std::vector<ObjectModelPtr>& objectModels, bool keepsIds) {
    SpawnedObjects spawned;
    for (const ObjectModelPtr& model : objectModels) {
        if (!model || !model->IdentificationParams) {
            continue;
        }
        // Placed where the record has it, since a crowd made in one place searches all of itself as each arrives.
        const Vec3 position = model->transformModel.GetPosition();
        // `ConsumeObject` keeps its default of false here, so a batch that has already paid for
        // its objects is not charged again. An empty id override asks the tracker for a fresh one.
        const SpawnOptions options{.Initialize = false,
                                   .OverrideTrackerId = keepsIds ? model->objectTrackedId.Text() : std::string(),
                                   .Where = {.Position = Vec2(position.x, position.y)}};
        LogAndGoOn([&] {
            if (ObjectController* controller = TryToSpawnById(model->IdentificationParams->Id, options)) {
                // Controller and model stay paired from here on, so a skipped model cannot shift
                // the others out of step.
                spawned.emplace_back(controller, model);
            }
        });
    }
    return spawned;
}

void ObjectsSpawner::InitializeFromModels(const SpawnedObjects& spawned) {
    std::vector<ProviderModelPair> pairs;
    for (const auto& [controller, model] : spawned) {
        // An object without a provider gets no rebuilt parts and no applied model, but its model
        // still takes part in the linking below.
        if (ModelProvider* provider = ProviderOf(*controller)) {
            pairs.push_back({provider, model});
        }
    }
    // Each pass finishes for the whole batch before the next begins: runtime components first,
    // then references, then model state. Merging the loops would let an object be linked while a
    // later one still lacks its rebuilt components.
    for (const ProviderModelPair& pair : pairs) {
        LogAndGoOn([&] { _objectReconstructor->ReconstructRuntimeComponents(*pair.Provider, pair.Model.get()); });
    }
    const ReferenceTargets targets(spawned, _objectTracker);
    for (const auto& object : spawned) {
        LogAndGoOn([&] { object.second->RestoreReferences(targets); });
    }
    _objectInitializer->ApplyModels(true, pairs);
}

void ObjectsSpawner::RenewTrackedId(ObjectController& controller) {
    // Tracker and controller must agree on the new id, so it is written to both. Without an
    // identification model the type is unknown and the id stays as it is.
    if (const auto& identification = controller.CurrentInitializationModel()) {
        controller.SetTrackedObjectId(_objectTracker.UpdateObjectId(identification->ObjectType, controller.GetNode()));
    }
}

ObjectController* ObjectsSpawner::TryToSpawnCopy(ObjectController& objectController, bool consumeObject,
                                                 std::string_view analyticsPlacement) {
    // The object goes first and its pieces follow, so a composite with two pieces gives up to
    // three models, all spawned as one batch.
    std::vector<Ref<ObjectController>> originals{objectController};
    if (const auto* composite = objectController.FindSibling<ICompositeObject>()) {
        const std::vector<Ref<ObjectController>> parts = composite->Parts();
        originals.insert(originals.end(), parts.begin(), parts.end());
    }
    std::vector<ObjectModelPtr> models;
    for (const Ref<ObjectController>& original : originals) {
        if (ModelProvider* provider = original ? ProviderOf(*original) : nullptr) {
            // Cloned because spawned objects keep the models they are given; otherwise the copy
            // would share its state with the original.
            models.push_back(provider->GetObjectModel(false)->Clone());
        }
    }
    std::vector<Ref<ObjectController>> copies;
    // Fresh ids are needed, as the originals stay in the scene under their own.
    if (!TryToSpawnObjectsFromModels(models, TrackerIdType::GetFromTracker, copies, consumeObject,
                                     analyticsPlacement)) {
        return nullptr;
    }
    return copies.empty() ? nullptr : copies.front().Get();
}

Node& ObjectsSpawner::InstantiatePrefab(const TemplatePtr& prefab, Node* parent) {
    return _container.Instantiate(prefab, {.Parent = parent});
}

Node& ObjectsSpawner::SpawnSimpleObjectInPool(const TemplatePtr& prefab, Placement placement) {
    // The shared parent is made on first use, and again whenever the reference has become empty.
    if (!_spawnedPoolObjectsParent) {
        _spawnedPoolObjectsParent = _container.GetScene().AddRoot("Spawned Pool Objects Parent");
    }
    // Overwrites any parent that the caller put into the placement; the other placement values are
    // kept.
    placement.Parent = _spawnedPoolObjectsParent.Get();
    Node& instance = _pool.Take(prefab, placement);
    _objectTracker.RegisterObject(ObjectType::PoolObject, instance, true);
    return instance;
}

}  // namespace plonx
