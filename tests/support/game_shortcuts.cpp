/*
 * Carries out a script's requests through the game's own services, and taps through `_player` only
 * for the consent popup and the offer of the tour. A name is first looked up in the authored
 * libraries or the save registers, and what is found there goes to the service that spawns, loads
 * or activates it. Services are resolved anew at each call, because a scene change replaces the
 * active scene that they come from. Opening and loading both let the start of the game settle
 * first, wait for the new scene, and then answer the offer of the tour there.
 */
#include "support/game_shortcuts.h"

#include <stdexcept>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/locations/location_library.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/online/mods/bundle_manager.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/registers/preset_save_file_register.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"
#include "game/tutorial/welcome_popup.h"
#include "support/player.h"

namespace plonx {
namespace {

// Gives null when the active scene offers no such service, so that `Objects` can return an empty
// list and `LocationService` can throw a message of its own.
template <class Service>
Service* FindService() {
    return Scenes::Active().Services().TryResolve<Service>();
}

// A missing service stands for a missing location, so the check tells something only for a service
// that nothing outside a location provides.
template <class Service>
Service& LocationService() {
    auto* service = FindService<Service>();
    if (!service) {
        throw std::runtime_error("No location is open");
    }
    return *service;
}

// A ragdoll counts as being at its follow point, another object at the node of its physics
// controller, and one without a controller at its own node. `Describe` and `Spawn` share this, so
// a position that is asked for and one that is reported mean the same point.
Vec2 MainPosition(const ObjectController& object) {
    if (const auto* ragdoll = object.As<RagdollController>()) {
        return ragdoll->GetFollowPoint().Position();
    }
    const ObjectsPhysicsController* physics = object.GetObjectsPhysicsController();
    return (physics ? physics->GetNode() : object.GetNode()).Position();
}

// Starts from what the node itself tells, then overwrites position and name where the object's
// controller and its catalogue record know better. An entry without an `ObjectController` keeps
// the node's values and counts as alive.
GameShortcuts::PlacedObject Describe(const TrackedObjectData& entry) {
    const Node& node = *entry.SceneObject;
    GameShortcuts::PlacedObject placed{entry.ObjectId, node.Name(), entry.ObjectType, node.Position()};
    if (const auto* object = node.GetComponent<ObjectController>()) {
        placed.Position = MainPosition(*object);
        placed.IsDead = object->IsDead();
        // The cast passes on an empty pointer, so the one test below covers both a provider that
        // is gone and one of another type.
        const auto record = std::dynamic_pointer_cast<const ObjectDataContainer>(object->defaultModelProvider.lock());
        if (record && record->ObjectData) {
            placed.Name = record->ObjectData->Name;
        }
    }
    return placed;
}

// Names are tried before ids, so text that is one item's name and another's id finds the item with
// the name.
std::shared_ptr<ObjectData> FindItem(const std::string& item) {
    // The list is a temporary that lives only as long as the loop. The shared pointer that is
    // returned keeps the item alive beyond it.
    for (const auto& [data, group] : GameShortcuts::LibraryItems()) {
        if (data->Name == item) {
            return data;
        }
    }
    return CatalogueEntry(item)->ObjectData;
}

// Each container is tried by name and by id before the next one, so the earliest container that
// matches in either way wins.
std::shared_ptr<LocationData> FindLocation(std::string_view location) {
    for (const auto& container : LocationLibrary()->DataContainers) {
        if (container->Data->Name == location || container->Data->LocationId == location) {
            return container->Data;
        }
    }
    throw std::runtime_error(fmt::format("There is no location \"{}\"", location));
}

// Tells a missing save from a damaged one: an unknown name gives an empty result, which lets
// `Load` try the next register, while a save that cannot be read throws. The result points to
// `saves`, so the register must outlive the load.
std::optional<LocationLoadParams> FindSave(BaseSaveFileRegister<SaveMeta>& saves, const std::string& name) {
    const auto found = std::ranges::find(saves.MetaDataList(), name, &SaveMeta::Name);
    if (found == saves.MetaDataList().end()) {
        return std::nullopt;
    }
    // The game opens the location even when the objects cannot be read.
    if (!saves.GetSaveFromMeta(**found)) {
        throw std::runtime_error(fmt::format("The save \"{}\" is damaged", name));
    }
    return LocationLoadParams{FindLocation((*found)->LocationId), *found, &saves, (*found)->IsPreset, true};
}

std::shared_ptr<LocationData> DefaultLocation() {
    const auto location = LocationLibrary()->DefaultStartLocation();
    if (!location) {
        throw std::runtime_error("No location opens by default");
    }
    return location;
}

}  // namespace

// Only a start in the main menu leads on to a load. In any other scene the work is done once the
// start has settled.
void GameShortcuts::FinishStarting() {
    SettleStart();
    // A player who has been through the consent and the tour starts in the main menu.
    if (_player.SceneName() == CustomSceneManager::MainMenuName) {
        Time::SetScale(1);
        _player.Await(The::CustomSceneManager().LoadLocationScene({.LocationData = DefaultLocation()}));
        // The skip within `SettleStart` looked at the main menu, so the location that has just
        // loaded needs a look of its own.
        SkipTutorial();
    }
}

// The consent comes first because `SkipTutorial` looks for the offer just once, without waiting
// for it. Before the scene has settled it could miss an offer that is still to come.
void GameShortcuts::SettleStart() {
    PassConsent();
    SkipTutorial();
}

void GameShortcuts::PassConsent() {
    // Readiness is tested first, so the scene manager is not asked for before the game is ready.
    const auto hasSettled = [] { return The::IsReady() && !The::CustomSceneManager().IsLoading(); };
    const auto isAtConsent = [this] { return _player.SceneName() == CustomSceneManager::GdprName; };
    // Ends either in a settled scene other than the consent, or at the consent once its button can
    // be pressed. A game that is past the consent therefore goes straight through.
    _player.WaitUntil([&] { return hasSettled() && (!isAtConsent() || _player.CanPress("OK")); });
    if (isAtConsent()) {
        _player.Tap("OK");
        // Both conditions are needed: right after the tap the old scene still looks settled, and a
        // new scene's name alone does not show that its loading has ended.
        _player.WaitUntil([&] { return hasSettled() && !isAtConsent(); });
    }
}

bool GameShortcuts::IsTourOffered() {
    // The search takes in inactive popups as well, so it is `IsActive` that decides. No popup and
    // a hidden one both mean no offer.
    const auto* welcome = Scenes::Active().FindComponent<WelcomePopup>(Inactive::Include);
    return welcome && welcome->IsActive();
}

void GameShortcuts::SkipTutorial() {
    if (IsTourOffered()) {
        // The popup can be active before its button can be pressed.
        _player.WaitUntil([&] { return _player.CanPress("Skip"); });
        _player.Tap("Skip");
        _player.RunFrames(2);
    }
}

void GameShortcuts::Open(std::string_view location) {
    // Looked up first, so that an unknown name throws before the game has been moved on.
    const std::shared_ptr<LocationData> data = FindLocation(location);
    SettleStart();
    // As on a player's way through the main menu.
    Time::SetScale(1);
    _player.Await(The::CustomSceneManager().LoadLocationScene({.LocationData = data}));
    SkipTutorial();
}

ObjectController& GameShortcuts::Spawn(const std::string& item, Vec2 worldPoint) {
    auto& spawner = LocationService<ObjectsSpawner>();
    ObjectController* object = spawner.TryToSpawnByObjectData(FindItem(item), {.Where = {.Position = worldPoint}});
    if (!object) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be spawned", item));
    }
    Node& root = object->GetNode();
    // Shifts the root by as much as the main body misses the point. With the root at (2, 0), its
    // body at (2, 1) and (2, 0) asked for, the root goes to (2, -1), which brings the body to (2,
    // 0).
    root.SetPosition(root.Position() + worldPoint - MainPosition(*object));
    return *object;
}

// Everything that can refuse the save comes before the screenshot: first the check for an open
// location, then the register's verdict on the name, whose text becomes the error.
void GameShortcuts::Save(const std::string& name) {
    auto& saveService = LocationService<SaveService>();
    const ValidationErrorType verdict = LocationService<SaveRegister>().CheckIsFileNameFree(name);
    if (verdict != ValidationErrorType::ValidationCorrect) {
        throw std::runtime_error(ValidationStatus::GetNameStatusInfo(verdict));
    }
    const TexturePtr preview =
        LocationService<ScreenshotService>().TakeScreenshot(SavePanel::ScreenshotWidth, SavePanel::ScreenshotHeight);
    _player.Await(saveService.SaveToSaveFile(name, preview, false));
}

void GameShortcuts::Load(const std::string& name) {
    SettleStart();
    // `Service` rather than `LocationService`, as a save can be loaded with no location open. It
    // is resolved after the start has settled, when the active scene is the one to load from.
    std::optional<LocationLoadParams> request = FindSave(Service<SaveRegister>(), name);
    if (!request) {
        request = FindSave(Service<PresetSaveFileRegister>(), name);
    }
    if (!request) {
        throw std::runtime_error(fmt::format("There is no save \"{}\"", name));
    }
    _player.Await(The::CustomSceneManager().LoadLocationScene(*request));
    SkipTutorial();
}

// The first library that holds the name wins. The tools manager is asked for only after a match,
// so an unknown name is reported as such even outside a location.
void GameShortcuts::PickTool(const std::string& name) {
    for (const ObjectToolsLibraryPtr& library : ToolCatalogue().DataLibrariesList) {
        const auto tool = std::ranges::find(library->Tools, name, &AbstractToolDataContainer::Name);
        if (tool != library->Tools.end()) {
            LocationService<ObjectToolsManager>().SetActiveTool((*tool)->AbstractToolData());
            return;
        }
    }
    throw std::runtime_error(fmt::format("There is no tool \"{}\"", name));
}

// The entries are copies, so the list is a snapshot that does not follow objects as they move or
// die.
std::vector<GameShortcuts::PlacedObject> GameShortcuts::Objects() {
    std::vector<PlacedObject> objects;
    if (const auto* tracker = FindService<ObjectTracker>()) {
        tracker->ForEachTrackedObject([&](const TrackedObjectData& entry) { objects.push_back(Describe(entry)); });
    }
    return objects;
}

// An item that is listed in two groups appears twice, and a search by name takes the first.
std::vector<GameShortcuts::LibraryItem> GameShortcuts::LibraryItems() {
    std::vector<LibraryItem> items;
    for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            items.push_back({entry->ObjectData, group});
        }
    }
    return items;
}

// A service that is absent adds no names. Names are not made unique, so a construction and a mod
// with the same title both appear.
std::vector<std::string> GameShortcuts::CustomConstructionNames() {
    std::vector<std::string> names;
    if (auto* constructions = Scenes::Persistent().Services().TryResolve<ModSaveRegister>()) {
        for (const auto& meta : constructions->MetaDataList()) {
            names.push_back(meta->Name);
        }
    }
    if (auto* mods = Scenes::Persistent().Services().TryResolve<BundleManager>()) {
        for (const LibraryModData& mod : mods->GetSpawnModData()) {
            names.push_back(mod.Title);
        }
    }
    return names;
}

// Each of these names can be given to `Open`; of two equal ones it opens the first.
std::vector<std::string> GameShortcuts::LocationNames() {
    std::vector<std::string> names;
    for (const auto& container : LocationLibrary()->DataContainers) {
        names.push_back(container->Data->Name);
    }
    return names;
}

}  // namespace plonx
