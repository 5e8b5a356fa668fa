/*
 * Builds a small physics scene around the real object services, and spawns, rewinds and reloads
 * objects in it. SetUp creates the scene and makes it active; Define then extends the catalogue
 * from which Spawn takes its object data. Snapshot and Restore work on cloned models in memory,
 * whereas SaveAndLoad sends the models through JSON text and spawns new objects from it.
 */
#include "harness/object_world.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/collision_matrix.h"
#include "authored/catalogue/effects/stains.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/storage/record_json.h"
#include "game/app/installers/data_libraries_installer.h"
#include "game/app/installers/objects_lifecycle_services_installer.h"
#include "game/app/installers/signals_installer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/decals/decals_service.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"
#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

void AddGround(Scene& scene) {
    constexpr Vec2 Size{800, 10};
    // The node sits at half the height below zero: a box 10 high centred at y = -5 has its top at
    // y = 0.
    Node& ground = scene.AddRoot("Ground", {0, -Size.y / 2});
    ground.SetLayer(GameObjectPhysicsLayer::SceneBounds);
    ground.AddComponent<Body>().SetType(BodyType::Static);
    ground.AddComponent<BoxCollider>().SetSize(Size);
}

}  // namespace

void ObjectWorld::SetUp() {
    ApplyCollisionMatrix();
    _scene = Scenes::Create("ObjectWorld", [this](Scene& scene) {
        Container& services = scene.Services();
        SignalsInstaller{}.Install(services);
        UiSignalsInstaller{}.Install(services);
        DataLibrariesInstaller{Catalogue()}.Install(services);
        ObjectsLifecycleServicesInstaller{}.Install(services);
        services.BindInstance(AddDecalsService(scene.AddRoot("Decals")));
        // Objects that resolve IExplosionService get the recorder, so a test can read what they
        // asked for.
        services.Bind<RecordedExplosions>().As<IExplosionService>();
        AddGround(scene);
        // The suite's hook runs last, when the services above are bound and the ground exists, but
        // before the scene is made active.
        Install(scene);
    });
    Scenes::SetActive(*_scene);
}

void ObjectWorld::Define(ObjectSheet sheet) {
    if (sheet.Name.empty()) {
        sheet.Name = sheet.Id;
    }
    // Initialize runs again after the push, because the entry joins a catalogue that already
    // exists.
    Catalogue().DataLibrariesList.back()->Data.push_back(MakeEntry(sheet));
    Catalogue().Initialize();
}

ObjectController& ObjectWorld::Spawn(const std::string& id, Vec2 position) {
    return *Spawner().TryToSpawnByObjectData(CatalogueEntry(id)->ObjectData, {.Where = {.Position = position}});
}

ObjectController& ObjectWorld::SpawnBox(Vec2 position, std::function<void(ObjectBuilder&)> build) {
    // The counter goes up before use, so the ids run test_box_1, test_box_2 and so on, and two
    // boxes of one test never share a definition.
    const std::string id = fmt::format("test_box_{}", ++_boxCount);
    Define({.Id = id, .Build = [build = std::move(build)](ObjectBuilder& box) {
                box.Sprite(Sprite::White());
                box.BoxBody(materials::Wood);
                // `build` comes after the sprite and body, so it can change them. An empty
                // function is skipped, since calling it would throw.
                if (build) {
                    build(box);
                }
            }});
    return Spawn(id, position);
}

ObjectModelPtr ObjectWorld::Snapshot(const ObjectController& object) {
    // The clone keeps the snapshot apart from the model that the provider hands out.
    return PartOf<ModelProvider>(object).GetObjectModel(true)->Clone();
}

void ObjectWorld::Restore(const ObjectController& object, const ObjectModelPtr& snapshot) {
    // RestoreReferences works on a copy, which leaves the snapshot as it was, so it can be
    // restored more than once.
    const ObjectModelPtr model = snapshot->Clone();
    model->RestoreReferences(ReferenceTargets({}, Tracker()));
    Service<ObjectInitializer>().ApplyModels(false, {{PartOf<ModelProvider>(object), model}});
}

std::vector<Ref<ObjectController>> ObjectWorld::SaveAndLoad() {
    SaveData saved;
    Tracker().ForEachTrackedObject([&](const TrackedObjectData& entry) {
        // Tracked entries that are not savable or have no ObjectController are left out of the
        // text.
        if (auto* controller = entry.SceneObject->GetComponent<ObjectController>(); controller && entry.IsSavable) {
            saved.ObjectModels.push_back(Snapshot(*controller));
        }
    });
    const std::string text = ToJson(saved, JsonConstants::DefaultSettings);
    Destruction().DestroyAllSavableObjects();
    // The text is complete before anything is destroyed, and a frame passes before spawning, so
    // that removals left to that frame are over when the new objects arrive.
    RunFrames();
    const auto loaded = FromJson<SaveData>(text, JsonConstants::DefaultSettings);
    return Spawner().TryToSpawnObjectsFromModels(loaded.ObjectModels, TrackerIdType::GetFromTracker);
}

void ObjectWorld::RunSteps(int count) {
    for (int i = 0; i < count; ++i) {
        // A frame as long as the fixed step leaves no time over for a second step.
        _runtime.RunFrame(Time::FixedStep());
    }
}

}  // namespace plonx
