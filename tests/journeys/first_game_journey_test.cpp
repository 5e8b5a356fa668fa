/*
 * Plays one continuous session from the consent popup to a saved game loaded after a restart.
 * Every stage uses what the last one left: the armed character shoots the crate, a rope joins two
 * heavy objects, time is paused, slowed and rewound, and the resulting scene is saved. The layout
 * and clothes noted just before saving are the yardstick for the loaded scene.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

using PlacedObject = GameShortcuts::PlacedObject;

/// A new player's first game, from an empty data folder, by touches and typing alone.
class FirstGameJourney : public CharacterJourney {
protected:
    // Nothing is prepared here, so the test itself has to get from the consent popup to the
    // sandbox.
    void SetUp() override {}

    // The scene's name alone is not enough, as loading may still be under way when it changes.
    void AwaitScene(std::string_view name) {
        Game.WaitUntil([&] { return Game.SceneName() == name && !The::CustomSceneManager().IsLoading(); });
    }

    // One pinch brings the fingers from 500 pixels apart to 200, which enlarges the view. It stops
    // once the size is reached, or after ten pinches in any case.
    void PinchOutTo(float cameraSize) {
        for (int pinch = 0; pinch < 10 && Service<Camera>().OrthographicSize < cameraSize; ++pinch) {
            Game.Down(0, {1300, 900});
            Game.Down(1, {1800, 900});
            Game.Slide(1, {1500, 900}, 0.2f);
            Game.Up(1);
            Game.Up(0);
        }
    }

    // Finger 0 holds the shooter while finger 1 drags towards the target. Dividing by the screen
    // size and multiplying by it again keeps the direction in pixels but measures the length in
    // fractions of the screen: on 1920 by 1080, a target straight to the right gives offsets of
    // 384 and then about 922 pixels. The target's Ref turns false once it is destroyed, which ends
    // the firing.
    void ShootUntilGone(const RagdollController& shooter, const Ref<ObjectController>& target) {
        const Vec2 hold = PointOnBone(shooter);
        const Vec2 aim = Normalized(PointOn(*target) - hold) / Screen::Size();
        Game.Down(0, hold);
        Game.Down(1, hold + Normalized(aim) * 0.2f * Screen::Size());
        Game.Slide(1, hold + Normalized(aim) * 0.48f * Screen::Size(), 0.5f);
        Game.WaitUntil([&] { return !target; });
        Game.Up(1);
        Game.Up(0);
    }

    static bool InTheDefaultLocation() {
        return Service<LocationOnSceneBuilderService>().CurrentLocationData()->IsLoadingByDefault;
    }

    void ExitToTheMenu() {
        Choose("Exit");
        Game.Tap("Yes");
        AwaitScene(CustomSceneManager::MainMenuName);
        Game.Wait(1);
    }

    static auto Count(ObjectType type) {
        return std::ranges::count(GameShortcuts::Objects(), type, &PlacedObject::Type);
    }

    /// What is where, to a centimetre.
    static std::multiset<std::string> Layout() {
        // A multiset ignores the order of the objects but still counts equal ones. A place of
        // (1.504, 0.298) becomes 150, 30, while tools are entered at 0, 0, so they are compared by
        // name and number alone.
        std::multiset<std::string> layout;
        for (const PlacedObject& object : GameShortcuts::Objects()) {
            const Vec2 place = object.Type == ObjectType::Tool ? Vec2() : object.Position * 100.0f;
            layout.insert(fmt::format("{} at {}, {}", object.Name, RoundToInt(place.x), RoundToInt(place.y)));
        }
        return layout;
    }
};

TEST_F(FirstGameJourney, FromTheConsentPopupToALoadedSave) {
    AwaitScene(CustomSceneManager::GdprName);
    Game.Tap("OK");
    AwaitScene("SandboxScene");
    EXPECT_TRUE(InTheDefaultLocation());
    Game.WaitUntil([&] { return Game.CanPress("Skip"); });
    Choose("Skip");

    const auto& character = *Hud.DragOut("Human", {0, 0.6f}).As<RagdollController>();
    Game.Wait(2);
    EXPECT_NEAR(BoneOf(character, BoneType::HIP_MID).Position().y, HipHeight, 0.02f);
    const Ref crate(Hud.DragOut("Crate", {1.5f, 0.3f}));

    Hud.CarryOut("Pistol", PointOnBone(character));
    Game.Wait(0.3f);
    Game.Up(0);
    Game.Wait(1.2f);
    // Everything after this needs an armed character, so the test stops here if the hand is empty.
    ASSERT_TRUE(character.EquipmentController->HoldsWeaponOn(BoneType::HAND_FRONT));
    // The pistol is drawn in the hand, not just listed as held.
    const Vec2 grip = Find<RagdollWeapon>().GetNode().Position();
    EXPECT_LT(Length(grip - BoneOf(character, BoneType::HAND_FRONT).Position()), 0.15f);
    Choose("Done");
    PinchOutTo(1.6f);
    Game.Wait(1);
    // Counted beforehand so that the check measures the parts the crate adds when it breaks.
    const auto piecesBefore = Count(ObjectType::ObjectPart);
    ShootUntilGone(character, crate);
    Game.Wait(2);
    EXPECT_GE(Count(ObjectType::ObjectPart), piecesBefore + 3);

    const ObjectController& anvil = Hud.DragOut("Anvil", {0.7f, 0.4f});
    const ObjectController& safe = Hud.DragOut("Safe", {2.2f, 0.6f});
    Game.Wait(1);
    Hud.PickTool("Steel Rope");
    Game.Drag(PointOn(anvil), PointOn(safe));
    Hud.LeaveToolMode();
    ASSERT_EQ(Count(ObjectType::Tool), 1);
    const auto& rope = Find<SpawnableToolController>();
    // The rope's ends follow the direction of the drag: it starts at the anvil and ends at the
    // safe.
    EXPECT_EQ(Ref(rope.StartPoint())->TargetObjectController(), &anvil);
    EXPECT_EQ(Ref(rope.EndPoint())->TargetObjectController(), &safe);

    Game.Wait(1);
    Choose("StartStopToggle");
    EXPECT_EQ(Time::Scale(), 0);
    const Ref ball(Hud.DragOut("Bowling Ball", {1.5f, 1.5f}));
    Hud.Open(MainListViewItem::Time);
    // Paused, it hangs where it was let go.
    EXPECT_NEAR(ball->GetNode().Position().y, 1.5f, 0.01f);
    Game.Tap("ScaleSlider");
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.05f);
    // At half speed it falls, but not half as far as it would from rest in the same time at full speed.
    const float top = ball->GetNode().Position().y;
    Game.Wait(0.3f);
    const float fall = top - ball->GetNode().Position().y;
    EXPECT_GT(fall, 0.05f);
    // At full speed 0.3 seconds from rest give 0.5 * 9.81 * 0.09, about 0.44, so the limit is
    // 0.22. At half speed 0.15 seconds of game time pass, for a fall of about 0.11.
    EXPECT_LT(fall, 0.5f * (0.5f * 9.81f * 0.3f * 0.3f));
    Game.Wait(0.4f);
    EXPECT_LT(ball->GetNode().Position().y, 1.2f);
    Game.Tap("RewindButton");
    // Rewinding past the moment the ball was added removes it, which the Ref shows. Pressing the
    // button again leaves time at full speed, not at the half chosen before.
    Game.WaitUntil([&] { return !ball; });
    Choose("RewindButton");
    EXPECT_EQ(Time::Scale(), 1);

    Choose("StartStopToggle");
    // Read while paused, so nothing can move between this record and the save.
    const auto saved = Layout();
    const auto clothes = Worn(character);
    Choose("Settings");
    Choose("SaveEntry");
    Game.Type("My first game");
    Game.PressKey(Key::Enter);
    Game.Wait(1);
    ExitToTheMenu();

    // Once the tour has been skipped, the game starts in the main menu.
    Game.Restart();
    AwaitScene(CustomSceneManager::MainMenuName);
    Game.Wait(1);
    Choose("PlayToggle");
    Choose("Saved scenes");
    Game.Tap("My first game");
    // Waiting for the objects themselves lets the layout be compared as soon as they exist, before
    // the loaded scene has had time to move.
    Game.WaitUntil([] { return ObjectCount() > 0; });
    EXPECT_EQ(Layout(), saved);

    AwaitScene("SandboxScene");
    Game.Wait(1);
    // The character is looked up anew, since the earlier reference belongs to the game before the
    // restart.
    const auto& loaded = Find<RagdollController>();
    EXPECT_TRUE(loaded.EquipmentController->HoldsWeaponOn(BoneType::HAND_FRONT));
    EXPECT_EQ(Worn(loaded), clothes);
    EXPECT_TRUE(Find<SpawnableToolController>().StartPoint() && Find<SpawnableToolController>().EndPoint());
}

}  // namespace
}  // namespace plonx
