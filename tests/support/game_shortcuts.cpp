#include "support/game_shortcuts.h"

#include <stdexcept>

#include "authored/catalogue/catalogue.h"
#include "authored/locations/location_library.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/app/common/the.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "support/player.h"

namespace plonx {
namespace {

template <class Service>
Service* FindService() {
    return Scenes::Active().Services().TryResolve<Service>();
}

Vec2 MainPosition(const ObjectController& object) {
    if (const auto* ragdoll = object.As<RagdollController>()) {
        return ragdoll->GetFollowPoint().Position();
    }
    const ObjectsPhysicsController* physics = object.GetObjectsPhysicsController();
    return (physics ? physics->GetNode() : object.GetNode()).Position();
}

GameShortcuts::PlacedObject Describe(const TrackedObjectData& entry) {
    const Node& node = *entry.SceneObject;
    GameShortcuts::PlacedObject placed{entry.ObjectId, node.Name(), entry.ObjectType, node.Position()};
    if (const auto* object = node.GetComponent<ObjectController>()) {
        placed.Position = MainPosition(*object);
        placed.IsDead = object->IsDead();
        const auto record = std::dynamic_pointer_cast<const ObjectDataContainer>(object->defaultModelProvider.lock());
        if (record && record->ObjectData) {
            placed.Name = record->ObjectData->Name;
        }
    }
    return placed;
}

std::shared_ptr<ObjectData> FindItem(const std::string& item) {
    for (const auto& [data, group] : GameShortcuts::LibraryItems()) {
        if (data->Name == item) {
            return data;
        }
    }
    return CatalogueEntry(item)->ObjectData;
}

std::shared_ptr<LocationData> FindLocation(std::string_view location) {
    for (const auto& container : LocationLibrary()->DataContainers) {
        if (container->Data->Name == location || container->Data->LocationId == location) {
            return container->Data;
        }
    }
    throw std::runtime_error(fmt::format("There is no location \"{}\"", location));
}

}  // namespace

void GameShortcuts::FinishStarting() {
    const auto hasSettled = [] { return The::IsReady() && !The::CustomSceneManager().IsLoading(); };
    const auto isAtConsent = [this] { return _player.SceneName() == CustomSceneManager::GdprName; };
    _player.WaitUntil([&] { return hasSettled() && (!isAtConsent() || _player.CanPress("OK")); });
    if (isAtConsent()) {
        _player.Tap("OK");
        _player.WaitUntil([&] { return hasSettled() && !isAtConsent(); });
    }
}

void GameShortcuts::Open(std::string_view location) {
    const std::shared_ptr<LocationData> data = FindLocation(location);
    FinishStarting();
    _player.Await(The::CustomSceneManager().LoadLocationScene({.LocationData = data}));
}

ObjectController& GameShortcuts::Spawn(const std::string& item, Vec2 worldPoint) {
    auto* spawner = FindService<ObjectsSpawner>();
    if (!spawner) {
        throw std::runtime_error("No location is open");
    }
    ObjectController* object = spawner->TryToSpawnByObjectData(FindItem(item), {.Where = {.Position = worldPoint}});
    if (!object) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be spawned", item));
    }
    Node& root = object->GetNode();
    root.SetPosition(root.Position() + worldPoint - MainPosition(*object));
    return *object;
}

std::vector<GameShortcuts::PlacedObject> GameShortcuts::Objects() {
    std::vector<PlacedObject> objects;
    if (const auto* tracker = FindService<ObjectTracker>()) {
        tracker->ForEachTrackedObject([&](const TrackedObjectData& entry) { objects.push_back(Describe(entry)); });
    }
    return objects;
}

std::vector<GameShortcuts::LibraryItem> GameShortcuts::LibraryItems() {
    std::vector<LibraryItem> items;
    for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            items.push_back({entry->ObjectData, group});
        }
    }
    return items;
}

std::vector<std::string> GameShortcuts::LocationNames() {
    std::vector<std::string> names;
    for (const auto& container : LocationLibrary()->DataContainers) {
        names.push_back(container->Data->Name);
    }
    return names;
}

}  // namespace plonx
