/*
 * Checks saving and loading on a running game, from the objects and surroundings of a scene to the
 * text in the files and back. A test usually builds a scene, saves it, changes something and
 * loads, so that what the load restored can be told from what it left alone. Other tests damage a
 * save or the scene first and expect a refusal that changes nothing. Constructions, which hold
 * chosen objects only, take the same path through their own register.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/physics/simulation/physics_world.h"
#include "engine/render/textures/image_codec.h"
#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/saves/files/save_pair_paths.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/save_bench.h"
#include "game/saves/service/save_order.h"
#include "support/game_shortcuts.h"

namespace plonx {
namespace {

using testing::ElementsAre;

// The ids come in the order of the models, so a comparison checks the order of writing too. Each
// model must have its identification set.
std::vector<std::string> CatalogueIds(const SaveData& data) {
    std::vector<std::string> ids;
    for (const ObjectModelPtr& model : data.ObjectModels) {
        ids.push_back(model->IdentificationParams->Id);
    }
    return ids;
}

class SaveServiceTest : public SaveBench {
protected:
    void SetUp() override {
        SaveBench::SetUp();
        // Time stands still, so that objects are still where they were spawned when they are
        // compared.
        SetTimeScale(0);
    }

    // Sets values that a load can be checked against. The colour is out of range on purpose, and
    // the snow is changed but not enabled, so a load has to bring back a setting of something that
    // is off.
    static void MakeStormyNight() {
        Service<EnvironmentLocationLightService>().SetLightColor({0.5f, 1.2f, -1, 1});
        Service<EnvironmentLocationLightService>().SetLightIntensity(0.25f);
        Service<LocationOnSceneBuilderService>().SetSceneView("city");
        Service<Wind>().Enable();
        Service<Wind>().ChangeForce(0.5f);
        Service<Wind>().ChangeDirection(135);
        Service<Rain>().Enable();
        Service<Rain>().ChangeIntensity(0.75f);
        Service<Snow>().ChangeWindInfluence(0.3f);
        Service<CameraZoom>().ChangeCameraZoom(4);
        Service<CameraMovement>().Secure2DMovePosition({5, 3});
    }

    // The name serves as the id as well, so each construction in a test needs its own.
    void SaveConstruction(const std::string& name, std::vector<Ref<Component>> roots) {
        const auto meta = std::make_shared<ModMeta>(name, Texture::Create(2, 2), Texture::Create(1, 1), name);
        Game.Await(Service<SaveService>().SaveToCustomConstructions(meta, std::move(roots)));
    }
};

TEST_F(SaveServiceTest, WritesTheSavableObjectsByTypeAndThenInTheirOrder) {
    // The types are mixed on purpose. In the save both ragdolls come first, in the order of their
    // spawning, then the crate, then the pistol, and the ball is left out as not savable.
    for (const char* id : {"pistol", "alien_ragdoll", "crate", "human_ragdoll"}) {
        Spawn(id, {0, 1});
    }
    Service<ObjectsSpawner>().TryToSpawnById("ball", {.IsSavable = false});
    Save("Order");

    EXPECT_THAT(CatalogueIds(*Service<SaveRegister>().GetSaveFromMeta(*MetaOf("Order"))),
                ElementsAre("alien_ragdoll", "human_ragdoll", "crate", "pistol"));
    EXPECT_EQ(MetaOf("Order")->LocationId, "meadow");
    EXPECT_EQ(MetaOf("Order")->LocationParamsData->LocationViewId, "");
    // A save made by hand does not replace one of the same name.
    EXPECT_THROW(Save("Order"), std::exception);
}

// The text is spelt out while the files are written, after the frame of the call: it must still be that of the call.
TEST_F(SaveServiceTest, TheFilesHoldTheTextOfTheSceneAtTheCall) {
    const Placed wounded = Spawn("human_ragdoll", {-2, 0.5f});
    // Damage gives the ragdoll a state that differs from a newly spawned one, so the text has more
    // to get wrong.
    for (auto* bone : wounded->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
        bone->Damage(bone->GetNode().Position(), 12, DamageType::Shoot, false, {});
    }
    const Placed armed = Spawn("alien_ragdoll", {1, 0.5f});
    const Placed pistol = Spawn("pistol", {1, 0.5f});
    ASSERT_TRUE(PartOf<RagdollEquipmentController>(*armed).TryTakeWeapon(&PartOf<RagdollWeapon>(*pistol)));
    const Placed crate = Spawn("crate", {3, 0.5f});
    Game.Wait(0.1f);

    auto& service = Service<SaveService>();
    // Captured right before the save with no frame in between, so both see the same scene.
    const std::string expected = ToJson(*service.CaptureSavableObjects(), JsonConstants::DefaultSettings);
    const TexturePtr preview = Texture::Create(5, 3);
    preview->SetPixel(1, 2, {200, 10, 30, 255});
    // The task is started but not awaited yet, so the changes below fall between the call and the
    // writing of the files.
    const Task<> saving = service.SaveToSaveFile("Moment", preview, false);
    // Clearing the picture shows whether the save took its own copy of the pixels.
    preview->Fill({0, 0, 0, 0});
    crate->GetNode().Destroy();
    wounded->GetNode().SetPosition({-4, 2});
    // The objects are written on the file thread after the call: what their references lead to may change meanwhile.
    PartOf<ObjectController>(*pistol).SetTrackedObjectId("Renamed");
    Game.Wait(0.3f);
    Game.Await(saving);

    const SavePairPaths paths(Service<SaveRegister>().SaveFolderFullDirectory(), "Moment");
    EXPECT_EQ(ReadFile(paths.Data), expected);
    const std::string meta = ReadFile(paths.Meta).value_or("");
    // Painted anew, since the first picture is blank by now.
    const TexturePtr painted = Texture::Create(5, 3);
    painted->SetPixel(1, 2, {200, 10, 30, 255});
    EXPECT_THAT(meta, testing::HasSubstr(R"("_textureWidth":5,"_textureHeight":3,"_previewImageBytes":")" +
                                         EncodeBase64(EncodePng(*painted)) + '"'));
}

// The copies that a save writes keep no link to the scene: they must write what the live models would.
TEST_F(SaveServiceTest, DetachedCopiesWriteWhatCopiesWithTheirLinksWrite) {
    const Placed wounded = Spawn("human_ragdoll", {-2, 0.5f});
    for (auto* bone : wounded->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
        bone->Damage(bone->GetNode().Position(), 12, DamageType::Shoot, false, {});
    }
    const Placed armed = Spawn("alien_ragdoll", {1, 0.5f});
    ASSERT_TRUE(
        PartOf<RagdollEquipmentController>(*armed).TryTakeWeapon(&PartOf<RagdollWeapon>(*Spawn("pistol", {1, 0.5f}))));
    Spawn("crate", {3, 0.5f});
    Game.Wait(0.3f);

    // Gathers the savable objects by hand in the order that a save uses. Any other order would
    // make the two texts differ for a reason that has nothing to do with the links.
    SaveOrder order;
    Service<ObjectTracker>().ForEachTrackedObject([&order](const TrackedObjectData& entry) {
        if (entry.IsSavable) {
            order.Add(entry.ObjectType, *entry.SceneObject);
        }
    });
    SaveData linked;
    for (ModelProvider* provider : order.Providers()) {
        linked.ObjectModels.push_back(provider->GetObjectModel(true)->Clone());
    }
    const std::string text = ToJson(linked, JsonConstants::DefaultSettings);
    // Makes sure that there is a link to compare: with no weapon held, the two texts could agree
    // without proving anything.
    EXPECT_THAT(text, testing::HasSubstr("RestoredActiveRagdollWeapons\":[{"));
    EXPECT_EQ(ToJson(*Service<SaveService>().CaptureSavableObjects(), JsonConstants::DefaultSettings), text);
}

TEST_F(SaveServiceTest, TheObjectsOfASaveReadBackAndWriteToTheSameText) {
    const Placed wounded = Spawn("human_ragdoll", {-2, 0.5f});
    for (auto* bone : wounded->GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
        bone->Damage(bone->GetNode().Position(), 12, DamageType::Shoot, false, {});
    }
    const Placed armed = Spawn("alien_ragdoll", {1, 0.5f});
    const Placed pistol = Spawn("pistol", {1, 0.5f});
    ASSERT_TRUE(PartOf<RagdollEquipmentController>(*armed).TryTakeWeapon(&PartOf<RagdollWeapon>(*pistol)));
    Spawn("crate", {3, 0.5f});
    Game.Wait(0.1f);
    Save("Trip");

    const std::string text =
        ReadFile(SavePairPaths(Service<SaveRegister>().SaveFolderFullDirectory(), "Trip").Data).value_or("");
    // A missing file also ends up as an empty text and stops the test here, before the parser sees
    // it.
    ASSERT_NE(text, "");
    SaveData read = FromJson<SaveData>(text, JsonConstants::DefaultSettings);
    // Comparing text with text covers each field that is written, with no need to compare the
    // models one by one.
    EXPECT_EQ(ToJson(read, JsonConstants::DefaultSettings), text);
}

TEST_F(SaveServiceTest, AFullLoadReplacesTheSavableObjectsAndRestoresTheSurroundings) {
    // The id is copied out, because the crate itself is gone once the location is opened again.
    const std::string oldId = Spawn("crate", {1, 2})->TrackedObjectId();
    MakeStormyNight();
    Save("Storm");
    Shortcuts.Open("Meadow");
    SetTimeScale(0);
    SetTimeScale(0);
    const Placed stray = Spawn("barrel", {0, 1});
    // This ball is not savable, so a full load must leave it where the barrel has to go.
    const Placed fixture = Service<ObjectsSpawner>().TryToSpawnById("ball", {.IsSavable = false});
    // The snow was off when the storm was saved, so the load has to switch it off and not just
    // switch things on.
    Service<Snow>().Enable();

    Load("Storm");

    EXPECT_FALSE(stray);
    const std::vector<Placed> props = Objects(ObjectType::Environment);
    // The ball that stayed and the crate from the save.
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0], fixture);
    EXPECT_EQ(At(props[1]), Vec2(1, 2));
    // A loaded object gets an id of its own and does not take over the saved one.
    EXPECT_NE(props[1]->TrackedObjectId(), oldId);

    const auto& light = Service<EnvironmentLocationLightService>();
    // The colour went through bytes on its way: 0.5 came back as 128 / 255, 1.2 as 1 and -1 as 0.
    EXPECT_EQ(light.LightColor(), Color(128 / 255.0f, 1, 0, 1));
    EXPECT_EQ(light.LightIntensity(), 0.25f);
    EXPECT_EQ(Service<LocationOnSceneBuilderService>().CurrentSceneViewData()->Id, "city");
    EXPECT_TRUE(Service<Wind>().IsEnabled() && Service<Rain>().IsEnabled() && !Service<Snow>().IsEnabled());
    EXPECT_FLOAT_EQ(Service<Wind>().RelativeForce(), 0.5f);
    EXPECT_EQ(Service<Wind>().Angle(), 135);
    EXPECT_EQ(Service<Rain>().IntensityMultiplier(), 0.75f);
    EXPECT_EQ(Service<Snow>().WindInfluenceMultiplier(), 0.3f);
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), 4);
    EXPECT_EQ(Service<CameraMovement>().CurrentPos(), Vec3(5, 3, -10));
}

TEST_F(SaveServiceTest, AFullLoadOverAFullSceneLeavesNoBodyOfTheOldOne) {
    Spawn("human_ragdoll", {-2, 1});
    Spawn("crate", {2, 1});
    Spawn("barrel", {4, 1});
    // Two frames pass before the counts here and after the load, so that both are taken at the
    // same stage.
    Game.RunFrames(2);
    const b2World& world = engine::PhysicsWorld::Get().Box;
    const int bodies = world.GetBodyCount();
    const int proxies = world.GetProxyCount();
    Save("Full");

    Load("Full");
    Game.RunFrames(2);

    // The loaded scene is the saved one again, and nothing of the scene that it replaced is left in the world.
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 2u);
    EXPECT_EQ(world.GetBodyCount(), bodies);
    EXPECT_EQ(world.GetProxyCount(), proxies);
    // With time running again, bodies that are added or dropped late would show in the count.
    SetTimeScale(1);
    Game.Wait(1);
    EXPECT_EQ(world.GetBodyCount(), bodies);
}

TEST_F(SaveServiceTest, APartialLoadOnlyAddsTheObjects) {
    Spawn("crate", {1, 2});
    MakeStormyNight();
    Save("Storm");
    // Both differ from the save now, and a partial load must not bring the saved values back.
    Service<Rain>().Disable();
    Service<CameraZoom>().ChangeCameraZoom(2);

    Load("Storm", false);
    Load("Storm", false);

    // One crate was there, and each of the two loads added another.
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 3u);
    EXPECT_FALSE(Service<Rain>().IsEnabled());
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), 2);
}

TEST_F(SaveServiceTest, ADamagedSaveFailsTheLoadAndLeavesTheSceneAlone) {
    Spawn("crate", {1, 2});
    Save("Fragile");
    // This load succeeds first, so one that answered from memory later would hide the damage to
    // the file.
    Load("Fragile");
    const Placed barrel = Spawn("barrel", {0, 1});
    // The text breaks off inside the first object.
    WriteFile(Game.DataFolder() / "SaveData/Fragile.sd", R"({"ObjectModels":[{)");

    const LogCapture log;
    EXPECT_THROW(Load("Fragile"), std::runtime_error);
    Game.RunFrames(2);
    EXPECT_TRUE(barrel);
    // The loaded crate and the barrel are both still there, so the data was read before anything
    // was removed.
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 2u);

    // Called directly, without the save service in front, the builder reports the same damage in
    // the log and does not throw.
    Game.Await(Service<LocationOnSceneBuilderService>().ApplySave(MetaOf("Fragile"), &Service<SaveRegister>(), true));
    EXPECT_TRUE(log.Contains("The objects of the save \"Fragile\" cannot be read"));
}

TEST_F(SaveServiceTest, SurroundingsOutOfRangeAreBroughtWithinIt) {
    Spawn("crate", {1, 2});
    MakeStormyNight();
    Save("Wild");
    // Changes the record in the register's list and not the file. Load passes on this very record,
    // so the values reach the scene as they are here.
    LocationParamsData& params = *MetaOf("Wild")->LocationParamsData;
    params.WindData->Force = 7;
    params.WindData->Angle = -45;
    // NaN is neither below nor above any bound, so a plain comparison with the limits would let it
    // through.
    params.RainData->IntensityMultiplier = std::numeric_limits<float>::quiet_NaN();
    params.SnowData->IntensityMultiplier = 1e30f;
    const Placed barrel = Spawn("barrel", {0, 1});

    Load("Wild");

    EXPECT_FALSE(barrel);
    // Each value ends within its range: the force 7 at 1, the angle -45 at 0, NaN at 0 and 1e30 at
    // 1.
    EXPECT_EQ(Service<Wind>().RelativeForce(), 1);
    EXPECT_EQ(Service<Wind>().Angle(), 0);
    EXPECT_EQ(Service<Rain>().IntensityMultiplier(), 0);
    EXPECT_EQ(Service<Snow>().IntensityMultiplier(), 1);
    // The rest of the save is applied as usual, so one bad value does not cost the others.
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), 4);
}

TEST_F(SaveServiceTest, ASaveWithoutItsLightIsRefusedBeforeTheSceneIsTouched) {
    Spawn("crate", {1, 2});
    MakeStormyNight();
    Save("Dark");
    MetaOf("Dark")->LocationParamsData->LocationLightData.reset();
    // The zoom and the light are moved away from the saved 4 and 0.25, so that a load which began
    // and then gave up would show.
    Service<CameraZoom>().ChangeCameraZoom(2);
    Service<EnvironmentLocationLightService>().SetLightIntensity(0.75f);
    const Placed barrel = Spawn("barrel", {0, 1});
    std::string told;
    // The text is declared before the listener that its subscription belongs to, and so outlives
    // it.
    const Object listener;
    Service<SaveService>().OnLoadFellShort.Subscribe(&listener, [&told](const std::string& why) { told = why; });

    EXPECT_THROW(Load("Dark"), std::runtime_error);

    EXPECT_EQ(told, "The save \"Dark\" says nothing of the location's light");
    EXPECT_TRUE(barrel);
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 2u);
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), 2);
    EXPECT_EQ(Service<EnvironmentLocationLightService>().LightIntensity(), 0.75f);
}

TEST_F(SaveServiceTest, ALocationWithoutItsSurroundingsIsNotSaved) {
    Spawn("crate", {1, 2});
    Service<LocationOnSceneBuilderService>().LocationEnvironment()->GetNode().Destroy();
    // The destruction takes effect by the end of a frame, and the line below makes sure that it
    // did.
    Game.RunFrames(1);
    ASSERT_EQ(Service<LocationOnSceneBuilderService>().LocationEnvironment(), nullptr);

    const LogCapture log;
    // An autosave that cannot be made only logs the reason, while a save by hand throws it to the
    // caller.
    Save("Auto", true);
    EXPECT_THROW(Save("Bare"), std::runtime_error);

    EXPECT_EQ(SaveNames(), std::vector<std::string>());
    EXPECT_TRUE(log.Contains("The location has no surroundings, and \"Auto\" is not saved"));
}

TEST_F(SaveServiceTest, AConstructionHoldsOnlyItsTrackedObjectsAndIsFramedByThePreview) {
    // The two lie 8 apart across and 3 apart in height, which sets the camera position and zoom
    // expected below.
    const Placed left = Spawn("crate", {-2, 4});
    const Placed right = Spawn("barrel", {6, 7});
    const Placed untracked = Service<ObjectsSpawner>().TryToSpawnById("ball", {.RegisterInTracker = false});
    // The anvil is tracked but not handed over to the first construction, so it must not turn up
    // there.
    const Placed anvil = Spawn("anvil", {0, 1});
    // The crate is given twice and saved once, and the untracked ball is dropped.
    SaveConstruction("Pair", {left, untracked, right, left});
    // Nothing is left once the untracked and null roots are dropped, and a construction with no
    // objects is refused, so just one is listed below.
    EXPECT_THROW(SaveConstruction("Nothing", {untracked, nullptr}), std::runtime_error);

    const auto& constructions = Service<ModSaveRegister>();
    ASSERT_EQ(constructions.MetaDataList().size(), 1u);
    const std::shared_ptr<SaveData> data = constructions.GetSaveFromMeta(*constructions.MetaDataList()[0]);
    EXPECT_THAT(CatalogueIds(*data), ElementsAre("crate", "barrel"));

    Service<LocationOnSceneBuilderService>().ApplyMod(data);
    // The zoom is half of the width, 8 / 2 = 4, and the camera stands in the middle: (-2 + 6) / 2
    // = 2 and (4 + 7) / 2 = 5.5.
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), 4);
    EXPECT_EQ(Service<CameraMovement>().CurrentPos(), Vec3(2, 5.5f, -10));

    // One object spans nothing, and the camera comes as near as it may.
    SaveConstruction("Single", {anvil});
    Service<LocationOnSceneBuilderService>().ApplyMod(constructions.GetSaveFromMeta(*constructions.MetaDataList()[1]));
    EXPECT_EQ(Service<CameraZoom>().CurrentZoom(), Service<CameraZoom>().MinZoomBorders);
}

}  // namespace
}  // namespace plonx
