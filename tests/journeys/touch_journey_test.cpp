/*
 * Checks which part of the game gets a finger when widgets, objects, the selection box and the
 * camera could all answer it. The tests press and slide at screen points computed from world
 * positions, then read the camera view, the object menu, the outlines and the box. Many take the
 * view first and compare it at the end, because a finger claimed by something else must not also
 * move the camera. The mouse tests repeat the main gestures with two buttons standing for two
 * fingers. Presses, waits and releases depend on their order and length: a short tap selects,
 * while a long hold starts a box.
 */
#include <gmock/gmock.h>

#include "engine/input/input_state.h"
#include "engine/input/mouse_fingers.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/input_ui/selection/selection_input.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

/// How the widgets, the selection, the tools and the camera share the fingers in a real location.
class TouchJourney : public HudTest {
protected:
    /// Where the camera is, and how much it shows.
    static Vec3 View() {
        // Position and zoom share one vector, so a single comparison covers both. The z part is
        // the orthographic size, and a smaller one means a closer view.
        const Camera& camera = Service<Camera>();
        return {Vec2(camera.GetNode().Position()), camera.OrthographicSize};
    }

    static bool IsMenuOpen() { return Service<SandboxUiStateHandler>().ObjectMenuActive; }
    // Can be null while the menu is open, which is the case when several objects are selected.
    static InteractableObject* MenuTarget() { return Gui().ObjectMenuPanel->Target(); }
    static bool IsBoxShown() { return Find<SelectionInput>().SelectionBox->GetNode().IsActiveSelf(); }

    void Pause() { Choose("StartStopToggle"); }
    Vec2 Ground(float x) const { return Game.ToScreen({x, -0.3f}); }

    // Brackets the moment the box is due: not yet at 0.85 s, and past it when the helper returns
    // at 0.95 s. The caller checks that it appeared and still has finger 0 down.
    void HoldForBox(Vec2 point) {
        Game.Down(0, point);
        Game.Wait(0.85f);
        EXPECT_FALSE(IsBoxShown());
        Game.Wait(0.1f);
    }

    // The wait lets the outcome of the release settle, so menus can be checked right after the
    // call.
    void Lift() {
        Game.Up(0);
        Game.Wait(0.7f);
    }
};

TEST_F(TouchJourney, AButtonOverAnObjectTakesThePressAndSlidingOffCancelsIt) {
    // The crate hangs in the air behind a button, and without the pause it would fall away from
    // there.
    Pause();
    Hud.OpenGroup(ObjectGroup::Living);
    const Vec2 button = Game.PointOf("FlipButton");
    const ObjectController& crate = Spawn("Crate", Game.ToWorld(button));
    int clicks = 0;
    Gui().LibraryPanel->LibraryFlipButton->Clicked.Subscribe(&Gui(), [&clicks] { ++clicks; });
    const Vec3 view = View();

    Choose(button);
    EXPECT_EQ(clicks, 1);

    // Starts on the button and ends on the sky, so the click is cancelled. The press still belongs
    // to the button and reaches neither the crate nor the camera.
    Game.Drag(button, EmptySky);
    Game.Wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Service<SelectionService>().GetSelectedObjects());
    EXPECT_EQ(View(), view);
    // Compared with a tolerance of one pixel, as the point went from screen to world and back.
    EXPECT_LT(Distance(PointOn(crate), button), 1);
}

TEST_F(TouchJourney, NothingOfTheInterfaceLetsAFingerOrTheWheelThrough) {
    Pause();
    const Vec2 middle = Screen::Size() / 2.0f;
    const ObjectController& crate = Spawn("Crate", Game.ToWorld(middle + Vec2(0, 60)));
    const Vec2 onCrate = PointOn(crate);
    const Vec3 view = View();
    const auto expectShielded = [&](std::string_view screen) {
        // One point lies on the crate and one beside it, so both an object drag and a camera drag
        // would be noticed.
        for (const Vec2 point : {onCrate, middle + Vec2(200, 100)}) {
            Game.Drag(point, point + Vec2(120, 60));
            Game.TurnWheel(2, point);
            Game.Wait(0.5f);
        }
        EXPECT_EQ(View(), view) << screen;
        EXPECT_EQ(PointOn(crate), onCrate) << screen;
        EXPECT_FALSE(IsMenuOpen()) << screen;
    };

    // The screens open from one another, so this order is needed to reach the last one.
    Choose("Settings");
    expectShielded("settings");
    Choose("Main menu");
    expectShielded("question");
    Choose("Save & Exit");
    expectShielded("save panel");
}

TEST_F(TouchJourney, ATapOnAHandSelectsTheWholeRagdollAndTheGroundClosesItsMenu) {
    ObjectController& human = Place("Human", 0);
    const auto bones = human.GetNode().GetComponentsInChildren<RagdollBoneController>();
    const auto hand = std::ranges::find(bones, BoneType::HAND_FRONT, &RagdollBoneController::BoneType);
    // Asserted before the iterator is used below; a ragdoll without that bone would otherwise
    // dereference the end.
    ASSERT_NE(hand, bones.end());

    Choose(Game.ToScreen((*hand)->GetNode().Position()));
    EXPECT_TRUE(IsMenuOpen());
    // The selection holds the one root of the ragdoll and not the bone under the finger.
    EXPECT_EQ(*Service<SelectionService>().GetSelectedObjects(), SelectedRoots{human.Keeper()});
    EXPECT_TRUE(IsOutlined(human));

    Choose(Ground(2));
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_FALSE(IsOutlined(human));
}

TEST_F(TouchJourney, AHoldOnTheGroundDrawsABoxWhichSelectsLiveAlsoInAPause) {
    const ObjectController& near = Place("Crate", 0);
    const ObjectController& far = Place("Crate", 1.5f);
    const Vec2 pastNear = Game.ToScreen({0.6f, 1});
    const Vec2 pastFar = Game.ToScreen({2.2f, 1});
    const Vec3 view = View();

    HoldForBox(Ground(-1));
    EXPECT_TRUE(IsBoxShown());
    // The box runs from x = -1 to 2.2 and covers the crates at 0 and 1.5. Both are outlined before
    // the finger lifts, so the selection follows the box as it grows.
    Game.Slide(0, pastFar, 0.2f);
    EXPECT_TRUE(IsOutlined(near) && IsOutlined(far));
    Lift();
    EXPECT_FALSE(IsBoxShown());
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_FALSE(MenuTarget()) << "Not the menu of several objects";
    EXPECT_TRUE(IsOutlined(near) && IsOutlined(far));

    Pause();
    HoldForBox(Ground(-1));
    Game.Slide(0, pastFar, 0.2f);
    // Shrinks the box back to x = 0.6, which leaves out the crate at 1.5. A selection that just
    // adds objects would keep it.
    Game.Slide(0, pastNear, 0.2f);
    EXPECT_TRUE(IsOutlined(near));
    EXPECT_FALSE(IsOutlined(far));
    Lift();
    EXPECT_TRUE(IsMenuOpen());
    // With one object left, the menu has a target again, unlike after the first box.
    EXPECT_EQ(MenuTarget(), &PartOf<InteractableObject>(near));
    EXPECT_EQ(View(), view);
}

TEST_F(TouchJourney, AFingerThatIsTooFarAwayWhenTheBoxIsDueGetsNone) {
    // The two distances lie on either side of the limit of 144: 140 still gets a box, 148 does
    // not.
    for (const float distance : {140.0f, 148.0f}) {
        Game.Down(0, EmptySky);
        Game.Slide(0, EmptySky - Vec2(distance, 0), 0.2f);
        // With the slide this makes a hold of one second, longer than the 0.95 s after which a
        // resting finger has its box.
        Game.Wait(0.8f);
        EXPECT_EQ(IsBoxShown(), distance < 144);
        Lift();
    }
}

TEST_F(TouchJourney, NoSceneryOfAnyLocationStandsInTheWayOfABox) {
    for (const std::string& location : GameShortcuts::LocationNames()) {
        Shortcuts.Open(location);
        for (const Collider* collider : Scenes::FindComponents<Collider>()) {
            const Node& node = collider->GetNode();
            // Colliders under an ObjectController are objects that can be pressed, so just the
            // rest counts as scenery and must carry one of the four tags.
            if (!node.GetComponentInParent<ObjectController>()) {
                EXPECT_THAT(node.Tag(),
                            testing::AnyOf(tags::Map, tags::EnvironmentLiquid, tags::WaterSpring, tags::Wind))
                    << location << ": " << node.Path();
            }
        }
    }
}

TEST_F(TouchJourney, ASecondFingerTurnsWhatIsDraggedAndOnlyZoomsAfterwards) {
    const ObjectController& crate = Place("Crate", 0);
    const ObjectController& other = Place("Crate", 2);
    const Vec3 view = View();
    const Vec2 held = Game.ToScreen({0, 1.5f});
    Game.Down(0, PointOn(crate));
    // Lifts the crate off the ground so that it can turn freely.
    Game.Slide(0, held, 0.3f);
    Game.Wait(0.5f);

    const float angle = crate.GetNode().Rotation();
    const Vec2 arm = PointOn(other) - PointOn(crate);
    Game.Down(1, PointOn(other));
    // Swapping the parts and negating the new x turns the arm by a quarter: (200, 0) becomes (0,
    // 200). The crate should therefore turn by 90 degrees.
    Game.Slide(1, PointOn(crate) + Vec2(-arm.y, arm.x), 0.5f);
    Game.Wait(0.5f);
    EXPECT_NEAR(DeltaAngle(angle, crate.GetNode().Rotation()), 90, 5);
    EXPECT_EQ(View(), view);
    // The second finger landed on this crate, but during a drag it turns the held one and selects
    // nothing.
    EXPECT_FALSE(IsOutlined(other));
    Game.Up(1);
    Lift();

    Game.Down(0, EmptySky);
    Game.Down(1, EmptySky + Vec2(100, 0));
    // With both fingers on the sky, their distance grows from 100 to 300, and now the same
    // movement zooms in.
    Game.Slide(1, EmptySky + Vec2(300, 0), 0.2f);
    EXPECT_LT(View().z, view.z);
}

/// The left button is the first finger, and the right one the second.
class MouseJourney : public TouchJourney {
protected:
    using Finger = MouseFingers::Finger;

    // Moves the cursor in 40 steps of one frame, so the game sees a path and not a jump. The last
    // step has a share of 1 and lands on the target; the closing wait lets a dragged object catch
    // up.
    void Glide(Vec2 to) {
        constexpr int Steps = 40;
        const Vec2 from = Input::CursorPosition();
        for (int step = 1; step <= Steps; ++step) {
            // The cast matters: an integer division would give 0 until the last step and turn the
            // glide into a jump.
            Mouse.Move(Mix(from, to, static_cast<float>(step) / Steps));
            Game.RunFrames(1);
        }
        Game.Wait(0.5f);
    }

    MouseFingers Mouse{InputState::Current(), 60};
};

TEST_F(MouseJourney, PlacesTurnsAndZooms) {
    const Vec2 cell = Hud.ShowItem("Crate").RectTransform().WorldCenter();
    Glide(cell);
    Mouse.Press(Finger::First);
    Glide({EmptySky.x, cell.y});
    Mouse.Release(Finger::First);
    Game.Wait(2);
    // Asserted because Find below has to mean this one crate.
    ASSERT_EQ(ObjectCount(), 1);
    const auto& crate = Find<ObjectController>();

    Glide(PointOn(crate));
    Mouse.Press(Finger::First);
    Glide(EmptySky);
    // Read after the carrying and before the second button, so just the turn made by the second
    // finger is measured.
    const float angle = crate.GetNode().Rotation();
    Mouse.Press(Finger::Second);
    Glide(PointOn(crate) + Vec2(200, 0));
    // From the right of the crate to above it is a quarter turn around it.
    Glide(PointOn(crate) + Vec2(0, 200));
    EXPECT_NEAR(DeltaAngle(angle, crate.GetNode().Rotation()), 90, 8);
    Mouse.Release(Finger::Second);
    Mouse.Release(Finger::First);
    Game.Wait(1);

    const float zoom = View().z;
    Game.TurnWheel(1, EmptySky);
    EXPECT_LT(View().z, zoom);
}

TEST_F(MouseJourney, SelectsByAClickAndByABox) {
    const ObjectController& near = Place("Crate", 0);
    const ObjectController& far = Place("Crate", 1.5f);
    const Vec3 view = View();

    Glide(PointOn(near));
    Mouse.Press(Finger::First);
    Mouse.Release(Finger::First);
    Game.Wait(0.7f);
    EXPECT_EQ(MenuTarget(), &PartOf<InteractableObject>(near));

    Glide(Ground(-1));
    Mouse.Press(Finger::First);
    // As long as the two waits of HoldForBox together, so the box is already due.
    Game.Wait(0.95f);
    EXPECT_TRUE(IsBoxShown());
    Glide(Game.ToScreen({2.2f, 1}));
    EXPECT_TRUE(IsOutlined(near) && IsOutlined(far));
    Mouse.Release(Finger::First);
    Game.Wait(0.7f);
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_FALSE(MenuTarget()) << "Not the menu of several objects";
    EXPECT_EQ(View(), view);
}

TEST_F(MouseJourney, AimsAHeldGunAndFiresItByPullingAway) {
    const auto& human = PartOf<RagdollController>(Place("Human", 0));
    const ObjectController& gun = Place("Pistol", 1);
    // Aiming needs the gun in the hand, so the test stops here if the human does not take it.
    ASSERT_TRUE(human.EquipmentController->TryTakeWeapon(&PartOf<RagdollWeapon>(gun)));
    Game.Wait(1);
    const Vec3 view = View();
    const Vec2 head = Game.ToScreen({0, 0.72f});

    Glide(head);
    Mouse.Press(Finger::First);
    Glide(head + Vec2(0, 20));
    Mouse.Press(Finger::Second);
    // Pulled far enough to aim but not to fire: the barrel points upwards and no projectile exists
    // yet.
    Glide(head + Vec2(100, 100));
    EXPECT_GT(gun.GetNode().Right().y, 0.3f);
    EXPECT_FALSE(Scenes::Active().FindComponent<WeaponProjectile>());

    // Jumps much farther out in nearly the same direction. It is the distance that fires, within
    // the second allowed below.
    Mouse.Move(head + Vec2(400, 400));
    Game.WaitUntil([] { return Scenes::Active().FindComponent<WeaponProjectile>() != nullptr; }, 1);
    EXPECT_EQ(View(), view);
}

}  // namespace

}  // namespace plonx
