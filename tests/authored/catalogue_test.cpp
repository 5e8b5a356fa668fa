/*
 * Walks the authored catalogue and checks both its data and how its objects behave in a physics
 * world whose ground lies at height 0. The first two tests read entries and prefab prototypes
 * without spawning anything. The others spawn objects, advance the world with RunSteps, and then
 * measure where things rest, what harm they took or what a save brings back. The fixture's helpers
 * supply the list of shown objects, the lowest solid or drawn point, and the exceptions that need
 * not rest on the ground.
 */
#include <set>

#include "authored/catalogue/catalogue.h"
#include "authored/screens/hud/variant_picker.h"
#include "engine/physics/body.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/props/seasonal_props.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/destruction/request_on_destroy.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/objects/variants/object_images_data.h"
#include "game/saves/models/model_provider.h"
#include "game/scenarios/props/scenario_props.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class CatalogueTest : public ObjectWorld {
protected:
    // Flattens the groups into one list. An object placed in two groups would appear twice, and
    // the test of unique names would then fail.
    static std::vector<std::shared_ptr<ObjectData>> ShownObjects() {
        std::vector<std::shared_ptr<ObjectData>> objects;
        for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
            for (const ObjectDataContainerPtr& entry : library->Data) {
                objects.push_back(entry->ObjectData);
            }
        }
        return objects;
    }

    // Covers the colliders of child nodes too, and skips triggers, which hold nothing up. Without
    // a solid collider the result is infinity, which fails a comparison with the ground.
    static float BottomOf(const ObjectController& object) {
        float bottom = std::numeric_limits<float>::infinity();
        for (const Collider* collider : object.GetNode().GetComponentsInChildren<Collider>()) {
            bottom = collider->IsTrigger() ? bottom : std::min(bottom, collider->Bounds().Min.y);
        }
        return bottom;
    }

    /// Of the object's own picture and those of its wheels, which carry it.
    static float BottomOfPicture(const ObjectController& object) {
        constexpr int Corners = 32;
        float bottom = std::numeric_limits<float>::infinity();
        const SpriteRenderer& own = PartOf<SpriteRenderer>(object);
        for (const SpriteRenderer* picture : object.GetNode().GetComponentsInChildren<SpriteRenderer>()) {
            if (picture != &own && !picture->GetNode().GetComponent<Body>()) {
                continue;
            }
            // The points are local to the sprite's node, so each is transformed before its height
            // is compared. A tilted prop is thus measured at the corner that really lies lowest.
            for (const Vec2 corner : picture->Sprite()->Hull(Corners)) {
                bottom = std::min(bottom, picture->GetNode().TransformPoint(corner).y);
            }
        }
        return bottom;
    }

    /// A flying animal keeps its height over the ground, the saucer flies without gravity, a flying prop takes off
    /// and a kinematic body stays where it is put.
    static bool Hovers(const ObjectController& object) {
        // A finish line holds itself where a level puts it.
        const Node& node = object.GetNode();
        // Looked up on the root alone, and null when the bodies sit on child nodes, hence the
        // check before its type is read.
        const auto* body = node.GetComponent<Body>();
        return node.GetComponent<FlyingAnimalController>() || node.GetComponent<UfoController>() ||
               node.GetComponent<FinishLine>() || node.GetComponent<FlyingSantaController>() ||
               (body && body->Type() == BodyType::Kinematic);
    }
};

TEST_F(CatalogueTest, IdsAreUniqueAndWhatIsShownHasANameAndAPictureOfItsOwn) {
    std::set<std::string> ids;
    for (const ObjectsDataLibraryPtr& library : Catalogue().DataLibrariesList) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            // `second` is false when the set already holds the value, so a repeated id fails and
            // is printed.
            EXPECT_TRUE(ids.insert(entry->ObjectData->Id).second) << entry->ObjectData->Id;
        }
    }
    std::set<std::string> names;
    std::set<std::string> pictures;
    for (const auto& object : ShownObjects()) {
        // Stops the test on failure, because the picture is dereferenced just below.
        ASSERT_TRUE(object->Image && !object->Name.empty()) << object->Id;
        EXPECT_TRUE(names.insert(object->Name).second) << object->Id;
        EXPECT_TRUE(pictures.insert(object->Image->Name()).second) << object->Id;
        // An object without alternative looks has no such library. With one, exactly MaxLooks
        // entries still pass.
        if (object->ObjectImagesDataLibrary) {
            EXPECT_LE(std::ssize(object->ObjectImagesDataLibrary->ObjectImagesDatas), MaxLooks) << object->Id;
        }
    }
}

TEST_F(CatalogueTest, EveryTemplateHasTheStandardPartsAndItsHeatHasWhatItNeeds) {
    for (const ObjectsDataLibraryPtr& library : Catalogue().DataLibrariesList) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            SCOPED_TRACE(entry->ObjectData->Id);
            const Node& root = entry->ObjectData->Prefab->Prototype();
            auto* controller = root.GetComponent<ObjectController>();
            // An assertion that ends the test, since the controller is dereferenced on the next
            // line.
            ASSERT_TRUE(controller && root.GetComponent<BaseComponentsKeeper>() && root.GetComponent<ModelProvider>());
            // The template must lead back to the very entry that holds it, or a spawned object
            // would start from other data.
            EXPECT_EQ(controller->DefaultInitializationModel(), entry->ObjectData);
            EXPECT_TRUE(entry->ObjectData->FunctionsPreset);
            // A character's bodies are its bones.
            EXPECT_TRUE(root.GetComponentInChildren<ObjectsPhysicsController>(Inactive::Include));
            EXPECT_TRUE(root.GetComponent<ObjectCollisionsController>());
            EXPECT_TRUE(root.GetComponent<ObjectRenderLayersController>() &&
                        root.GetComponent<ObjectScaleController>());
            EXPECT_TRUE(root.GetComponentInChildren<CameraFollowTarget>(Inactive::Include));

            for (auto* heat : root.GetComponentsInChildren<ObjectTemperatureController>(Inactive::Include)) {
                SCOPED_TRACE(heat->GetNode().Path());
                // The search upwards finds a keeper at the root at the latest, as the assertion
                // above has shown. Collisions are then looked for anywhere under that keeper, so a
                // limb may rely on a controller that sits higher up.
                const Node& keeper = heat->GetNode().GetComponentInParent<BaseComponentsKeeper>()->GetNode();
                EXPECT_TRUE(keeper.GetComponentInChildren<ObjectCollisionsController>(Inactive::Include));
                // What burning can destroy needs health on the same node as its heat; health
                // elsewhere in the object doesn't count.
                if (heat->DefaultInitializationModel()->IsDestroyOnBurningPercent) {
                    EXPECT_TRUE(heat->GetNode().GetComponent<AbstractHealthController>());
                }
            }
        }
    }
}

TEST_F(CatalogueTest, EverythingInTheLibraryLandsUnharmedCanBeTappedAndSurvivesASave) {
    constexpr float Spacing = 3;
    constexpr float DropHeight = 0.3f;
    std::vector<Ref<ObjectController>> objects;
    float x = -395;
    for (const auto& data : ShownObjects()) {
        ObjectController& object = Spawn(data->Id, {x += Spacing, 0});
        // The object was spawned at height 0, so BottomOf gives the offset from its root to its
        // lowest solid point. With an offset of -0.5 the root goes to 0.8, which leaves that point
        // 0.3 above the ground.
        object.GetNode().SetPosition({x, DropHeight - BottomOf(object)});
        objects.emplace_back(object);
    }
    RunSteps(150);

    std::multiset<std::string> ids;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The spawn loop added one object per entry in this same order, so the index fits both
        // lists.
        SCOPED_TRACE(ShownObjects()[i]->Id);
        // The reference is empty if the object was destroyed while the steps ran.
        ASSERT_TRUE(objects[i]);
        EXPECT_FALSE(objects[i]->IsDead());
        if (!Hovers(*objects[i])) {
            EXPECT_NEAR(BottomOf(*objects[i]), 0, 0.05f);
        }
        EXPECT_TRUE(objects[i]->GetNode().GetComponentInChildren<InteractableObject>());
        ids.insert(ShownObjects()[i]->Id);
    }
    std::multiset<std::string> loadedIds;
    for (const Ref<ObjectController>& loaded : SaveAndLoad()) {
        loadedIds.insert(loaded->CurrentInitializationModel()->Id);
    }
    // Both multisets are sorted, as std::ranges::includes requires. Each id must come back at
    // least as often as it was spawned, while additional loaded objects are accepted.
    EXPECT_TRUE(std::ranges::includes(loadedIds, ids));
}

TEST_F(CatalogueTest, NoPropSinksBreaksOrBurnsWhenDroppedFromTheTopOfTheScreenOnTheHottestDay) {
    constexpr float ScreenTop = 3.6f;
    // Set before the first spawn, so that the props meet the heat from their first step.
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = WeatherData::MaxTemperature});
    std::vector<std::pair<std::string, Ref<ObjectController>>> props;
    float x = -398;
    for (const ObjectsDataLibraryPtr& library : Catalogue().DataLibrariesList) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            const bool isMeantToLast =
                entry->ObjectData->Id != "bursting_barrel" && entry->ObjectData->Id != "flying_santa";
            // BottomOfPicture needs a picture on the object itself, so templates without one at
            // the root are left out.
            if (isMeantToLast && entry->ObjectData->Prefab->Prototype().GetComponent<SpriteRenderer>()) {
                ObjectController& prop = Spawn(entry->ObjectData->Id, {x += 2.5f, ScreenTop});
                if (auto* heat = prop.GetNode().GetComponent<ObjectTemperatureController>()) {
                    // Starts the prop at the highest temperature, so the result doesn't depend on
                    // how far it would warm up within the steps that follow.
                    heat->SetTemperature(WeatherData::MaxTemperature);
                }
                props.emplace_back(entry->ObjectData->Id, prop);
            }
        }
    }
    RunSteps(450);

    for (const auto& [id, prop] : props) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(prop);
        const auto* health = prop->GetNode().GetComponent<ObjectHealthController>();
        // A prop without health passes. With it, the points must equal the starting value exactly,
        // so the slightest damage from the fall counts.
        EXPECT_TRUE(!health || health->RuntimeModel()->CurrentHp == health->RuntimeModel()->StartHp);
        const auto* heat = prop->GetNode().GetComponent<ObjectTemperatureController>();
        EXPECT_TRUE(!heat || heat->BurningPercent() == 0);
        if (!Hovers(*prop)) {
            // Compares the drawn outline and not the colliders, because a collider smaller than
            // the picture would rest properly while the prop looks sunk.
            EXPECT_NEAR(BottomOfPicture(*prop), 0, 0.025f);
        }
    }
}

TEST_F(CatalogueTest, WhateverKillsAPropItsDebrisLandsAndSurvivesASave) {
    const LogCapture log;
    std::vector<Ref<ObjectHealthController>> props;
    float x = -395;
    for (const auto& data : ShownObjects()) {
        if (data->ObjectType == ObjectType::Environment && data->Prefab->Prototype().GetComponent<RequestOnDestroy>()) {
            // Raised by half the picture's height to stand on the ground: a picture 1.2 high is
            // spawned at 0.6.
            props.emplace_back(PartOf<ObjectHealthController>(Spawn(data->Id, {x += 3, data->Image->Size().y / 2})));
        }
    }
    RunSteps(2);
    for (std::size_t i = 0; i < props.size(); ++i) {
        // The cause alternates along the list, so props at even places are shot and those at odd
        // places burned.
        props[i]->ForceDestroy({i % 2 == 0 ? DamageType::Shoot : DamageType::Burned});
    }
    RunSteps(100);
    const int pieces = Tracker().GetNumCurrentTypeObject(ObjectType::ObjectPart);
    // If the total equals the number of parts, no prop outlived its destruction and nothing but
    // debris remains.
    EXPECT_EQ(Tracker().CurrentObjectsAmount(), pieces);

    const auto loaded = SaveAndLoad();
    EXPECT_EQ(std::ssize(loaded), pieces);
    for (const Ref<ObjectController>& piece : loaded) {
        // Bounded from below only, since a piece may come to rest on top of another.
        EXPECT_GT(BottomOf(*piece), -0.02f) << piece->GetNode().Name();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(CatalogueTest, TenStackedCratesStayStacked) {
    const float side = CatalogueEntry("crate")->ObjectData->Image->Size().y;
    // As a player stacks them: each let go of a little above the last, and a little to one side or the other.
    for (const float drop : {0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.2f}) {
        // Each drop height is tried with each wobble, which makes 18 stacks.
        for (const float wobble : {0.0f, 0.01f, 0.03f}) {
            SCOPED_TRACE(fmt::format("dropped from {} m, {} m to the sides", drop, wobble));
            std::vector<Ref<ObjectController>> stack;
            std::vector<float> asides;
            for (int i = 0; i < 10; ++i) {
                // Measured from where the last crate has really settled: its centre plus half a
                // side, or the ground for the first.
                const float top = stack.empty() ? 0 : stack.back()->GetNode().Position().y + side / 2;
                // The pattern repeats every five crates: (i * 3) % 5 - 2 gives -2, 1, -1, 2, 0.
                // Halved and with a wobble of 0.03, the crates go to -0.03, 0.015, -0.015, 0.03
                // and 0.
                asides.push_back(wobble * static_cast<float>((i * 3) % 5 - 2) / 2);
                stack.push_back(Spawn("crate", {asides.back(), top + drop + side / 2}));
                RunSteps(25);
            }
            RunSteps(500);
            // The centre of the tenth crate lies nine whole sides and a half above the ground.
            EXPECT_NEAR(stack.back()->GetNode().Position().y, 9.5f * side, 0.06f);
            // A leaning stack keeps nearly all its height, so each crate must also stay over where it was let go.
            for (std::size_t i = 0; i < stack.size(); ++i) {
                EXPECT_NEAR(stack[i]->GetNode().Position().x, asides[i], 0.05f) << "crate " << i;
            }
            for (const Ref<ObjectController>& crate : stack) {
                crate->GetNode().Destroy();
            }
            // Runs a step after the crates are destroyed, before the next stack begins on the same
            // spot.
            RunSteps(1);
        }
    }
}

TEST_F(CatalogueTest, DebrisAndObjectsWithoutCollisionsStillRestOnTheGround) {
    // The three boxes start above one another in one column. Each must end at height 0, so they
    // have to pass through each other and still be stopped by the ground; a box resting on another
    // would fail.
    const ObjectController& first = SpawnBox({0, 1});
    const ObjectController& second = SpawnBox({0, 3});
    const ObjectController& third = SpawnBox({0, 5});
    PartOf<ObjectCollisionsController>(first).ChangeIsDebrisState(true);
    PartOf<ObjectCollisionsController>(second).ChangeIsDebrisState(true);
    PartOf<ObjectCollisionsController>(third).CollideOnlyWithBoundsEnabledState(true);
    RunSteps(100);
    for (const ObjectController* box : {&first, &second, &third}) {
        EXPECT_NEAR(BottomOf(*box), 0, 0.02f);
    }
}

}  // namespace
}  // namespace plonx
