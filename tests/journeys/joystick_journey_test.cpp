/*
 * Drives the joystick window the way a player would, with thumbs, keys and passing frames, and
 * then reads the state this leaves in the controllers. A test stands a ragdoll or takes the placed
 * gun, opens the window from the object's menu, deflects a stick through Push and lets frames run
 * before it checks, because the sticks act on the object as frames pass. A thumb stays down
 * between pushes until the test lifts it, so the order of steps within a test matters. The gun's
 * fixture builds on the ragdoll's helpers, and the last two tests call the stick geometry directly
 * with no scene.
 */
#include <algorithm>
#include <cmath>

#include "authored/catalogue/living/ragdoll_animations.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/content/joystick/joystic_transport_controller.h"
#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/functions_tools/handlers/change_equipment_function_handler.h"
#include "game/functions_tools/handlers/joystick_function_handler.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/joystick/joystic_ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

using State = JoysticRagdollController::AnimationState;

// The two sticks use different touch ids so that one can be held, moved or lifted without
// disturbing the other. Push and the matching Game.Up must be given the same id.
constexpr int LeftThumb = 1;
constexpr int RightThumb = 2;

// The helpers look the window and the parts up afresh on each call, so a test keeps no reference
// to the window from before it was opened or closed.
class JoystickJourney : public CharacterJourney {
protected:
    static JoystickGUI& Window() { return Find<JoystickGUI>(); }
    static JoysticViewElement& Left() { return *Window()._leftJoystick; }
    static JoysticViewElement& Right() { return *Window()._rightJoystick; }

    /// The screen point that deflects the stick so far.
    static Vec2 PointOf(const JoysticViewElement& stick, Vec2 deflection) {
        // No order of the corners is assumed: the loop takes the least and greatest of each
        // coordinate, which gives the box around the stick whichever corner comes first.
        const auto corners = stick.Joystic->Rectangle().WorldCorners();
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2 corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        // A deflection of 1 is half the box's size away from its middle. With x running from 100
        // to 300, a deflection of 0.5 gives 200 + 0.5 * 200 / 2 = 250, and -1 gives the left edge
        // at 100.
        return (low + high) / 2.0f + deflection * (high - low) / 2.0f;
    }

    /// Holds the stick at the deflection, with a thumb that first lands on its middle.
    void Push(int thumb, const JoysticViewElement& stick, Vec2 deflection) {
        // A thumb that is already down is just moved on, so successive pushes make one unbroken
        // drag. A test that needs a fresh press has to lift the thumb in between.
        if (!Game.IsDown(thumb)) {
            Game.Down(thumb, PointOf(stick, {}));
        }
        Game.Move(thumb, PointOf(stick, deflection));
    }

    // The object has to offer "Joystick" in its menu. The half second lets the window finish
    // opening, so callers that need to see the very first frame press the function themselves
    // instead.
    void Open(ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction("Joystick");
        Game.Wait(0.5f);
    }

    // Taps the button where it stands on the screen instead of calling HideAsync, so that the
    // closing is tested along with the touch that causes it.
    void Close() {
        Game.Tap(Window().GetNode().Find("Buttons/CloseButton")->RequireComponent<UiRect>().WorldCenter());
        Game.Wait(0.5f);
    }

    // The node that is found is dereferenced at once, so the path has to exist even where the test
    // expects the answer to be false.
    static bool IsShown(std::string_view path) { return Window().GetNode().Find(path)->IsActiveInHierarchy(); }
    static float MoveCoeff(const RagdollController& ragdoll) { return PartOf<RagdollHipController>(ragdoll).MoveCoeff; }
    static JoysticRagdollController& Sticks(const RagdollController& ragdoll) {
        return PartOf<JoysticRagdollController>(ragdoll);
    }
    // Null means that the camera follows nothing, which is what closing the window has to bring
    // back.
    static CameraFollowTarget* Followed() { return Service<ICameraFollowController>().FollowTarget(); }
};

TEST_F(JoystickJourney, TheWindowTakesOverTheScreenForARagdollAndGivesItBack) {
    RagdollController& ragdoll = Stand();
    // Read before the window opens, because opening puts the stick controller's own force in its
    // place. Closing must bring back exactly this value.
    const float authoredBalance = ragdoll._balancerRoot->BalanceForce();
    Open(ragdoll);

    EXPECT_TRUE(Window().State());
    EXPECT_TRUE(Gui().LogoMode());
    const ObjectOutline& outline = ragdoll.GetNode().RequireComponent<ObjectOutline>();
    EXPECT_FALSE(outline.IsOutlineEnabled());
    EXPECT_EQ(Followed(), &PartOf<CameraFollowTarget>(ragdoll));
    EXPECT_TRUE(IsShown("Buttons/AnimationRagdoll"));
    EXPECT_FALSE(IsShown("AlternativeFire"));
    EXPECT_TRUE(Service<JoystickFunctionHandler>().IsShown());
    Game.RunFrames(1);
    EXPECT_EQ(ragdoll._balancerRoot->BalanceForce(), Sticks(ragdoll)._rotateBalanceForce);
    // Z switches the fire mode, which a ragdoll only keeps.
    Game.PressKey(Key::Z);
    EXPECT_TRUE(Sticks(ragdoll).AlternativeFireEnabled());

    Close();
    EXPECT_FALSE(Window().State());
    EXPECT_FALSE(Gui().LogoMode());
    EXPECT_EQ(Followed(), nullptr);
    EXPECT_FALSE(Service<JoystickFunctionHandler>().IsShown());
    EXPECT_EQ(ragdoll._balancerRoot->BalanceForce(), authoredBalance);
    // Outside the window the coefficient rests at 1, while under an idle stick it is 0. A ragdoll
    // left at 0 here would stay unable to walk by its animations.
    EXPECT_EQ(MoveCoeff(ragdoll), 1);
    EXPECT_FALSE(Sticks(ragdoll).IsEnabled());
    // Still selected, under its menu again, it is outlined again.
    EXPECT_TRUE(outline.IsOutlineEnabled());
}

// Each row gives a pull, the state it must lead to and the resulting coefficient, which is signed:
// negative means going left.
TEST_F(JoystickJourney, TheLeftStickWalksCrouchesAndGoesBackTwiceAsFastCrouched) {
    RagdollController& ragdoll = Stand();
    Open(ragdoll);
    struct Case {
        Vec2 Deflection;
        State Expected;
        float Coefficient;
    };
    // The coefficient is twice the sideways deflection, so 0.2 gives 0.4. Crouched and going back
    // it doubles again: -0.3 gives -1.2 instead of -0.6, while 0.3 forward stays at 0.6. Below 0.2
    // sideways there is no walk, as 0.19 shows, and a pull up of 0.5 alone does nothing.
    const Case cases[] = {
        {{0.2f, 0}, State::Walk, 0.4f},
        {{0.19f, 0}, State::Idle, 0},
        {{0, 0.5f}, State::Idle, 0},
        {{0, -0.6f}, State::CrouchIdle, 0},
        {{0.3f, -0.6f}, State::CrouchMoving, 0.6f},
        {{-0.3f, -0.6f}, State::CrouchMoving, -1.2f},
        {{-0.3f, 0}, State::Walk, -0.6f},
    };
    // The thumb is not lifted between rows, so each row also tests the change from the state
    // before it, such as crouching straight back to walking.
    for (const Case& test : cases) {
        Push(LeftThumb, Left(), test.Deflection);
        Game.RunFrames(2);
        EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState(), test.Expected)
            << test.Deflection.x << " " << test.Deflection.y;
        EXPECT_NEAR(MoveCoeff(ragdoll), test.Coefficient, 0.01f) << test.Deflection.x << " " << test.Deflection.y;
    }

    Push(LeftThumb, Left(), {0.8f, 0});
    // The follow point is measured because it travels with the body, whereas a ragdoll's own root
    // can stay where it was made.
    const float start = ragdoll.GetFollowPoint().Position().x;
    Game.Wait(1);
    EXPECT_GT(ragdoll.GetFollowPoint().Position().x, start + 0.3f);
    Game.Up(LeftThumb);
    Game.RunFrames(2);
    EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState(), State::Idle);

    // The key drives the same path as the stick, now that the thumb is up. It counts as a full
    // deflection, hence a coefficient of 2 * 1.
    Game.KeyDown(Key::D);
    Game.RunFrames(2);
    EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState(), State::Walk);
    EXPECT_NEAR(MoveCoeff(ragdoll), 2, 0.01f);
    Game.KeyUp(Key::D);
}

TEST_F(JoystickJourney, AJumpLeapsASecondLaterAndClosingTheWindowEndsIt) {
    RagdollController& ragdoll = Stand();
    Open(ragdoll);
    const auto& animation = PartOf<RagdollAnimationController>(ragdoll);

    Push(LeftThumb, Left(), {0, 1});
    Game.RunFrames(2);
    EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState(), State::Jump);
    EXPECT_EQ(animation.CurrentAnimationContainer(), RagdollAnimation(RagdollAnimationId::Jump));
    // The leap is due one second after the pull. Two frames and 0.9 seconds are still short of
    // that, so the ragdoll stands; the further 0.2 seconds pass it.
    Game.Wait(0.9f);
    EXPECT_EQ(MoveCoeff(ragdoll), 0);
    Game.Wait(0.2f);
    EXPECT_EQ(MoveCoeff(ragdoll), Sticks(ragdoll)._jumpCoeff);

    // Closed while it leaps, it neither leaps on nor stands still for good. A thumb on a stick would keep the tap
    // from the close button.
    Game.Up(LeftThumb);
    Close();
    EXPECT_EQ(MoveCoeff(ragdoll), 1);
    // Two seconds outlast the delay of a jump, so a leap still pending from before the close would
    // show up as a changed coefficient.
    Game.Wait(2);
    EXPECT_EQ(MoveCoeff(ragdoll), 1);
    EXPECT_EQ(animation.CurrentAnimationContainer(), RagdollAnimation(RagdollAnimationId::Idle));

    // Opened again, it starts from standing.
    Open(ragdoll);
    EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState(), State::Idle);
    // Long enough for a leap left over from the first opening to happen. The coefficient of 0 is
    // that of standing still under the sticks, not the 1 of a closed window.
    Game.Wait(1.5f);
    EXPECT_EQ(MoveCoeff(ragdoll), 0);
}

TEST_F(JoystickJourney, OnlyTheLeftStickAtItsRimAndPastAnUpwardPullOf065Jumps) {
    RagdollController& ragdoll = Stand();
    Open(ragdoll);
    // The pulls below are chosen to lie on either side of this value, so the test stops here if
    // the threshold is tuned without them.
    const float past = Sticks(ragdoll)._jumpInputTreashold;
    ASSERT_FLOAT_EQ(past, 0.65f);
    // A jump takes both conditions at once. The square roots give the first two pulls a length of
    // 1, about (0.78, 0.62) and (0.73, 0.68), so just the upward part differs. The third pull is
    // well above 0.65, but its square of 0.81 is short of the rim.
    struct Case {
        Vec2 Pull;
        bool Jumps;
    };
    // At the rim, a little below and a little past the threshold; and straight up, short of the rim.
    const Case cases[] = {
        {{std::sqrt(1 - 0.62f * 0.62f), 0.62f}, false},
        {{std::sqrt(1 - 0.68f * 0.68f), 0.68f}, true},
        {{0, 0.9f}, false},
    };
    for (const Case& test : cases) {
        Push(LeftThumb, Left(), test.Pull);
        Game.RunFrames(3);
        EXPECT_EQ(Sticks(ragdoll).CurrentAnimationState() == State::Jump, test.Jumps)
            << test.Pull.x << " " << test.Pull.y << " reads " << Left().Joystic->Direction().y;
        Game.Up(LeftThumb);
        // Waits for the jump to run out, so that a state left by one row is not taken for the
        // result of the next.
        Game.WaitUntil([&] { return Sticks(ragdoll).CurrentAnimationState() == State::Idle; }, 5);
    }
}

TEST_F(JoystickJourney, AtTheRimTheArmsKickInEveryFrameShotOrNot) {
    RagdollController& ragdoll = Stand();
    RagdollWeapon& pistol = Arm(ragdoll);
    int shots = 0;
    PartOf<ProjectileWeaponController>(pistol).OnShot.Subscribe(ragdoll, [&shots] { ++shots; });
    Open(ragdoll);
    const auto& sticks = Sticks(ragdoll);
    // Guards the call to front() below, which is undefined on an empty list.
    ASSERT_FALSE(sticks._recoilBones.empty());
    const Node& arm = *sticks._recoilBones.front();

    // The turn of the arm from frame to frame, with the stick held at a pull.
    const auto turns = [&](Vec2 pull) {
        Push(RightThumb, Right(), pull);
        // The arm first swings to its aim. This wait keeps that swing out of the turns recorded
        // below.
        Game.Wait(0.5f);
        std::vector<float> each;
        float before = arm.LocalRotation();
        for (int frame = 0; frame < 60; ++frame) {
            Game.RunFrames(1);
            // The size of the turn is kept without its sign, since a kick either way counts the
            // same.
            each.push_back(std::abs(DeltaAngle(before, arm.LocalRotation())));
            before = arm.LocalRotation();
        }
        Game.Up(RightThumb);
        Game.Wait(0.5f);
        return each;
    };
    // A quarter of a degree separates a kick from the slight sway of a held arm.
    const auto kicked = [](const std::vector<float>& each) {
        return std::ranges::count_if(each, [](float turn) { return turn > 0.25f; });
    };

    const std::vector<float> short_ = turns({0.95f, 0});
    EXPECT_LE(kicked(short_), 3) << "short of the rim, the arm holds still";
    // Clears the count so that the comparison below covers the pull at the rim alone.
    shots = 0;
    // 0.95 squared is 0.9025, short of the rim at 0.95, while 1 lies on it. Between the two runs
    // just that condition changes.
    const std::vector<float> rim = turns({1, 0});
    // Two kicks at random drawn a frame apart seldom come within a quarter degree of each other.
    EXPECT_GE(kicked(rim), 45) << "at the rim it kicks in nearly every frame";
    // At least 45 kicks against fewer than 30 shots cannot be one kick per shot. The count of
    // shots even takes in the half second before the frames are recorded.
    EXPECT_LT(shots, 30) << "far more often than the pistol fires";
    std::vector<float> sorted = rim;
    // The middle of the 60 sorted turns is compared, so a few large jolts do not decide the
    // result.
    std::ranges::sort(sorted);
    EXPECT_LT(sorted[sorted.size() / 2], sticks._minMaxRecoil.x) << "standing, it kicks by its least recoil";
}

TEST_F(JoystickJourney, TheRightStickTurnsTheRagdollOnceAimsItsArmAndFiresAtTheRim) {
    RagdollController& ragdoll = Stand();
    RagdollWeapon& pistol = Arm(ragdoll);
    int shots = 0;
    PartOf<ProjectileWeaponController>(pistol).OnShot.Subscribe(ragdoll, [&shots] { ++shots; });
    Open(ragdoll);
    const auto& flipper = PartOf<RagdollFlipper>(ragdoll);

    // A small pull is enough to turn the ragdoll round, well short of the rim. The second push
    // then shows that it turns back.
    Push(RightThumb, Right(), {-0.2f, 0});
    Game.RunFrames(10);
    EXPECT_TRUE(flipper.HasFlipped());
    Push(RightThumb, Right(), {0.2f, 0});
    Game.RunFrames(10);
    EXPECT_FALSE(flipper.HasFlipped());

    Push(RightThumb, Right(), {0, 0.9f});
    Game.Wait(1);
    // Up is a negative angle here. Straight up would be -90, but the aim is clamped to -80, and
    // 0.9 squared is 0.81, short of the rim, so no shot goes off.
    EXPECT_NEAR(Sticks(ragdoll).LastAngel(), -80, 0.01f);
    EXPECT_EQ(shots, 0);
    Game.Up(RightThumb);
    // Let go, the arm comes back gradually: a tenth of a second later it is still on its way
    // between -80 and 0, and after another second it rests at exactly 0.
    Game.Wait(0.1f);
    EXPECT_GT(Sticks(ragdoll).LastAngel(), -80);
    EXPECT_LT(Sticks(ragdoll).LastAngel(), 0);
    Game.Wait(1);
    EXPECT_EQ(Sticks(ragdoll).LastAngel(), 0);

    Push(RightThumb, Right(), {1, 0});
    Game.Wait(0.5f);
    EXPECT_GT(shots, 0);
    Game.Up(RightThumb);
    // Copied straight after the thumb lifts, so that any later shot makes the two counts differ.
    const int fired = shots;
    Game.Wait(0.5f);
    EXPECT_EQ(shots, fired);
}

TEST_F(JoystickJourney, AHandleTakesTheRimColourFromASquaredDeflectionOf095) {
    Open(Stand());
    const UiImage& handle = *Right()._handlerImage;
    // 0.974 squared is 0.9487 and 0.975 squared is 0.9506, so the two pushes fall just short of
    // 0.95 and just past it.
    Push(RightThumb, Right(), {0.974f, 0});
    Game.RunFrames(2);
    EXPECT_EQ(handle.Color, Right()._defaulHandlerColor);
    Push(RightThumb, Right(), {0.975f, 0});
    Game.RunFrames(2);
    EXPECT_EQ(handle.Color, Right()._onEdgeHandlerColor);
    // Were the two colours equal, the checks above would pass without the handle changing at all.
    EXPECT_NE(Right()._onEdgeHandlerColor, Right()._defaulHandlerColor);
}

TEST_F(JoystickJourney, AnAnimationFromTheListPlaysAndMovesTheRagdoll) {
    RagdollController& ragdoll = Stand();
    Open(ragdoll);
    Game.Tap(Window().GetNode().Find("Buttons/AnimationRagdoll")->RequireComponent<UiRect>().WorldCenter());
    Game.Wait(0.3f);
    const ListView& list = *Window()._animationList;
    ASSERT_TRUE(list.GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(Window()._overlayAnimation->GetNode().IsActiveSelf());
    // The open list leaves the whole right stick to the thumb.
    EXPECT_FALSE(
        list.GetNode().RequireComponent<UiRect>().ScreenBounds().Overlaps(Right().Joystic->Rectangle().ScreenBounds()));

    // Looked up by its data and not by its place in the list, so that other animations can be
    // added or reordered.
    const ListViewItem* walk = list.FindItem<CharacterAnimationFunctionData>(
        [](const CharacterAnimationFunctionData& data) { return data.Name == "Walk"; });
    ASSERT_NE(walk, nullptr);
    Hud.Tap(list, *walk);
    Game.Wait(0.2f);
    EXPECT_EQ(PartOf<RagdollAnimationController>(ragdoll).CurrentAnimationContainer(),
              RagdollAnimation(RagdollAnimationId::Walk));
    // No stick is touched in this test. The coefficient of 1 comes from the chosen animation, and
    // it is what makes the body travel below.
    EXPECT_EQ(MoveCoeff(ragdoll), 1);
    const float start = ragdoll.GetFollowPoint().Position().x;
    Game.Wait(1);
    EXPECT_GT(ragdoll.GetFollowPoint().Position().x, start + 0.2f);
}

/// Steered by nothing: it offers the alternative fire and counts what the window asks of it.
class CountingSteered final : public JoysticBaseController {
public:
    bool AnimationFireButtonAvailable() const override { return false; }
    // Ragdolls and the mounted gun keep the alternative fire button hidden, so the tests of that
    // button need a controller that offers it.
    bool AlternativeFireButtonAvailable() const override { return true; }
    // Counting instead of setting a flag lets a test notice a second call as well as an absent
    // one.
    void Enable(JoysticViewElement& /*left*/, JoysticViewElement& /*right*/) override { ++Enabled; }
    void Disable() override { ++Disabled; }

    int Enabled = 0;
    int Disabled = 0;
};

TEST_F(JoystickJourney, TheFireButtonSwitchesAtOnceAndSwapsTheIconsOverAQuarterSecondWhileZLeavesThem) {
    auto& steered = Scenes::Active().AddRoot("Steered").AddComponent<CountingSteered>();
    steered.AlternativeFireIcon = Sprite::Load("icons/star");
    // Shown directly with its parameters, since this object has no menu from which to open the
    // window.
    Window().ShowAsync(std::make_shared<JoystickGUIShowParams>(steered));
    Game.RunFrames(1);
    EXPECT_EQ(steered.Enabled, 1);
    ASSERT_TRUE(IsShown("AlternativeFire"));
    // Kept before the first tap, because the swap moves this sprite to the other image.
    const SpritePtr normal = Right()._iconImage->Sprite;
    EXPECT_EQ(Right()._aternativeImage->Sprite, steered.AlternativeFireIcon);
    const Vec2 button = Right()._alternativeButton->RectTransform().WorldCenter();

    Game.Tap(button);
    EXPECT_TRUE(steered.AlternativeFireEnabled());
    EXPECT_TRUE(Right().IsSwapping());
    // A tap during the swap is ignored. Had it counted, the alternative fire would be off again.
    Game.Tap(button);
    EXPECT_TRUE(steered.AlternativeFireEnabled());
    Game.Wait(0.3f);
    EXPECT_FALSE(Right().IsSwapping());
    EXPECT_EQ(Right()._iconImage->Sprite, steered.AlternativeFireIcon);
    EXPECT_EQ(Right()._aternativeImage->Sprite, normal);

    // The key changes the mode and leaves the icons alone, so the alternative icon stays in front
    // although the alternative fire is now off.
    Game.PressKey(Key::Z);
    EXPECT_FALSE(steered.AlternativeFireEnabled());
    EXPECT_EQ(Right()._iconImage->Sprite, steered.AlternativeFireIcon);

    Window().HideAsync();
    EXPECT_EQ(steered.Disabled, 1);
    // The mode was off before the window was hidden. If the key were still heard, it would turn on
    // here.
    Game.PressKey(Key::Z);
    EXPECT_FALSE(steered.AlternativeFireEnabled());
}

TEST_F(JoystickJourney, OpeningTheEquipmentWindowClosesTheJoystickWindow) {
    RagdollController& ragdoll = Stand();
    Open(ragdoll);
    Service<ChangeEquipmentFunctionHandler>().EnableEquipmentGUI(ragdoll);
    Game.Wait(0.5f);
    EXPECT_TRUE(Equipment().State());
    EXPECT_FALSE(Window().State());
    EXPECT_FALSE(Sticks(ragdoll).IsEnabled());
}

class MountedGunJourney : public JoystickJourney {
protected:
    // The base fixture is set up first, so that the gun is placed into a game that is ready. The
    // subscription then counts one for each OnShot, not for each burst.
    void SetUp() override {
        JoystickJourney::SetUp();
        Gun = &Place("mounted_gun", 1);
        PartOf<ProjectileWeaponController>(*Gun).OnShot.Subscribe(*Gun, [this] { ++Shots; });
    }

    void SelectGun() { Hud.Select(*Gun); }
    // Takes the controller found in the scene, which is the gun's because the fixture places a
    // single one.
    static float Barrel() { return Find<JoysticTransportController>()._rotationBone->LocalRotation(); }
    static bool IsFiring() { return Find<TransportWeaponryController>().IsActivated(); }

    // Points at an object the scene holds; the fixture does not delete it.
    ObjectController* Gun = nullptr;
    int Shots = 0;
};

TEST_F(MountedGunJourney, TheRightStickTiltsTheBarrelAndFiresABurstInEachFrameAtTheRim) {
    Open(*Gun);
    EXPECT_FALSE(IsShown("Buttons/AnimationRagdoll"));
    EXPECT_FALSE(IsShown("AlternativeFire"));
    EXPECT_EQ(Followed(), &PartOf<CameraFollowTarget>(*Gun));

    Push(RightThumb, Right(), {0, 0.9f});
    Game.Wait(1);
    // The barrel's bone turns to positive angles for a pull up, the opposite sign to the ragdoll's
    // aim, and stops at 80 short of the vertical.
    EXPECT_NEAR(Barrel(), 80, 0.01f);
    EXPECT_EQ(Shots, 0);

    Push(RightThumb, Right(), {0, 1});
    Game.Wait(1);
    // The gun's own rate holds it back.
    EXPECT_GE(Shots, 8);
    // The stick is still at the rim, yet the weapons read as off: they are switched on and off
    // again within a frame.
    EXPECT_FALSE(IsFiring());

    // This gun fires as fast as it is asked, so that every burst shows as a shot of each barrel.
    PartOf<ProjectileWeaponController>(*Gun).CurrentInitializationModel()->bulletsPerSecond = 1000;
    Game.Wait(0.1f);
    std::vector<int> perFrame;
    for (int frame = 0; frame < 10; ++frame) {
        const int before = Shots;
        Game.RunFrames(1);
        perFrame.push_back(Shots - before);
        EXPECT_FALSE(IsFiring()) << "off again at the end of each frame";
    }
    // A burst raises OnShot once per entry of _shooting. Comparing ten frames with that number
    // catches both a skipped frame and a second burst in one.
    const int barrels = static_cast<int>(PartOf<ProjectileWeaponController>(*Gun)._shooting.size());
    EXPECT_EQ(perFrame, std::vector<int>(10, barrels)) << "one burst in every frame";
    Game.Up(RightThumb);
    // The release takes effect as a frame runs, so the count to compare with is read after it.
    Game.RunFrames(1);
    const int fired = Shots;
    Game.Wait(0.5f);
    EXPECT_EQ(Shots, fired) << "none once the stick leaves the rim";
    Game.Wait(2);
    EXPECT_EQ(Barrel(), 0);
}

// Here the weapons stay on between frames until the toggle is pressed again, unlike the bursts of
// the stick.
TEST_F(MountedGunJourney, TheShootToggleSwitchesAllItsWeaponsOnAndOff) {
    SelectGun();
    Hud.PressFunction("Shoot");
    EXPECT_TRUE(IsFiring());
    Game.Wait(0.5f);
    EXPECT_GT(Shots, 0);
    Hud.PressFunction("Shoot");
    EXPECT_FALSE(IsFiring());

    // The window overrides the menu: in its first frame the weapons are off.
    Hud.PressFunction("Shoot");
    EXPECT_TRUE(IsFiring());
    // Pressed directly and not through Open, whose half second would hide what happens in the
    // first frame.
    Hud.PressFunction("Joystick");
    Game.RunFrames(1);
    EXPECT_FALSE(IsFiring());
}

TEST(JoystickViews, TheRimBeginsAtASquaredDeflectionOf095) {
    EXPECT_FALSE(JoysticViewElement::CheckVectorIsOnDge({0.974f, 0}));
    EXPECT_TRUE(JoysticViewElement::CheckVectorIsOnDge({0.975f, 0}));
    // The direction and the signs do not matter, just the squared length, and a stick at rest is
    // never on the rim.
    EXPECT_TRUE(JoysticViewElement::CheckVectorIsOnDge({0, -1}));
    EXPECT_FALSE(JoysticViewElement::CheckVectorIsOnDge({}));
}

TEST(JoystickViews, AnAimIsClampedAndMirroredWithTheObject) {
    struct Case {
        Vec2 Direction;
        bool Flipped;
        float Angle;
    };
    // Up and down would be 90 degrees and are clamped to 80, while (1, 1) gives -45 whatever its
    // length. For a flipped object the sideways part is mirrored, so (-1, 1) also gives -45. A
    // zero direction has no angle of its own and gives 0.
    const Case cases[] = {
        {{0, 1}, false, -80}, {{0, -1}, false, 80}, {{1, 1}, false, -45}, {{0, 1}, true, -80},
        {{-1, 1}, true, -45}, {{}, false, 0},       {{}, true, 0},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(JoysticAimTarget(test.Direction, test.Flipped, {-80, 80}), test.Angle, 0.001f)
            << test.Direction.x << " " << test.Direction.y << " " << test.Flipped;
    }
}

}  // namespace
}  // namespace plonx
