/*
 * Plays aiming and shooting with several fingers, with the mouse and with the space key. One
 * finger holds the armed character, a second one sets the barrel's direction and fires by moving
 * away, and a third can fire where the control scheme allows it. TakeUp has to come first in a
 * test, as it sets the character, the gun and the holding point that the other helpers use.
 * Positions of the second finger are given relative to that point in fractions of the screen, and
 * shots are counted through the gun's own event.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/input/mouse_fingers.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/ui_slider.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/content/weapons/weapon_aim_redline.h"
#include "game/hud/aiming/weapon_aim_panel.h"
#include "game/hud/settings/u_control_scheme.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class AimingJourney : public CharacterJourney {
protected:
    void TakeUp(const std::string& weapon, bool isFlipped = false) {
        _ragdoll = Stand(isFlipped ? 1 : -1);
        // Flipped before the gun is handed over and before the holding point is measured, so that
        // both fit the turned character.
        if (isFlipped) {
            Hud.Select(*_ragdoll);
            Hud.PressFunction("Flip");
        }
        _gun = PartOf<ProjectileWeaponController>(Arm(*_ragdoll, weapon));
        _gun->OnShot.Subscribe(_gun, [this] { ++_shots; });
        _hold = PointOnBone(*_ragdoll);
    }

    /// The point that is so many widths and heights of the screen from the holding finger.
    Vec2 Away(float x, float y = 0) const { return _hold + Vec2(x, y) * Screen::Size(); }
    Vec2 Barrel() const { return Normalized(_gun->GetNode().TransformVector({1, 0})); }

    bool FiresWithin(float seconds) {
        // Starts the count afresh, so a later look at _shots covers what was fired since the
        // latest call.
        _shots = 0;
        Game.Wait(seconds);
        return _shots > 0;
    }

    bool Plays(AnimationName state) const {
        const auto& animator = PartOf<Animator>(*_ragdoll);
        // During a transition the state being entered counts, so a state is seen as soon as the
        // animator heads for it.
        return animator.NextState().value_or(animator.CurrentState()).State.Hash == state.Hash;
    }

    static bool ShowsLine() { return Service<WeaponAimRedline>().IsEnabled; }
    static WeaponAimPanel& Gauge() { return Service<WeaponAimPanel>(); }

    Ref<RagdollController> _ragdoll;
    Ref<ProjectileWeaponController> _gun;
    Vec2 _hold;
    int _shots = 0;
};

TEST_F(AimingJourney, ASecondFingerAimsAndSpreadingFiresWithRecoil) {
    TakeUp("pistol");
    Game.Down(0, _hold);
    Game.Down(1, Away(0.24f, 0.18f));
    EXPECT_FALSE(FiresWithin(0.5f));
    EXPECT_TRUE(ShowsLine());
    // Direction and distance are taken in fractions of the screen: 0.24 widths and 0.18 heights
    // point 4 to 3, about 36.9 degrees, and are sqrt(0.0576 + 0.0324) = 0.3 long.
    EXPECT_NEAR(AngleOf(Barrel()), AngleOf({4, 3}), 2);
    // The gauge shows the distance as a share of the one that fires. Landed at 0.3, this finger
    // fires at 0.45, so it stands at two thirds; the moves below stop short at 0.44 and then reach
    // 0.45.
    EXPECT_NEAR(Gauge().AimSlider->Value(), 0.3f / 0.45f, 0.01f);

    Game.Move(1, Away(0.44f));
    EXPECT_FALSE(FiresWithin(0.3f));
    Game.Move(1, Away(0.45f));
    Game.RunFrames(2);
    EXPECT_EQ(_shots, 1);
    EXPECT_TRUE(Plays("Recoil"));

    // A new landing is measured anew.
    Game.Up(1);
    Game.RunFrames(1);
    EXPECT_FALSE(ShowsLine());
    // This landing is about 0.46 away, farther than the distance that fired before, yet it must
    // not fire, because spreading counts from where the finger came down.
    Game.Down(1, Away(0.45f, -0.1f));
    EXPECT_FALSE(FiresWithin(0.5f));

    Game.Up(0);
    Game.Wait(0.4f);
    EXPECT_FALSE(ShowsLine());
    EXPECT_FALSE(Gauge().IsActive);
    EXPECT_NEAR(AngleOf(Barrel()), 0, 2);
}

TEST_F(AimingJourney, TheLineRunsFromTheMuzzleGrowsWithTheViewAndGoesWithItsCharacter) {
    TakeUp("rifle", /*isFlipped*/ true);
    Game.Down(0, _hold);
    Game.Down(1, Away(-0.2f, 0.1f));
    Game.Wait(0.5f);
    const auto& line = Service<WeaponAimRedline>();
    // Kept apart from the character, so that it can still be asked after the character is
    // destroyed.
    const Ref<Node> picture = line._redline;
    EXPECT_LT(Distance(picture->Position(), _gun->_shooting.front().ShootPoint->Position()), 0.01f);
    EXPECT_LT(Distance(picture->Up(), Barrel()), 0.01f);

    line._camera->OrthographicSize = 10;
    Game.RunFrames(1);
    // The line's length follows the camera: 2.5 times its size, so 10 gives 25.
    EXPECT_EQ(line._scalingParent->LocalScale().y, 25);

    _ragdoll->GetNode().Destroy();
    Game.RunFrames(2);
    EXPECT_FALSE(picture->IsActiveSelf());
}

TEST_F(AimingJourney, TheSchemeDecidesWhetherSpreadingOrAThirdFingerFires) {
    using enum RagdollWeaponInput;
    TakeUp("rifle");
    for (const RagdollWeaponInput scheme : {ThreeFingers, TwoFingers, Mixed}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        UControlScheme::SetCurrentRagdollWeaponInput(scheme);
        Game.Down(0, _hold);
        Game.Down(1, Away(0.2f));
        Game.Move(1, Away(0.45f));
        // Spreading from 0.2 to 0.45 fires in the two schemes that allow it, and the gauge shows
        // in the same two.
        EXPECT_EQ(FiresWithin(0.2f), scheme != ThreeFingers);
        EXPECT_EQ(Gauge().IsActive, scheme != ThreeFingers);

        // The second finger goes back first, so that a shot after the third one lands cannot come
        // from the spread.
        Game.Move(1, Away(0.2f));
        Game.Down(2, Away(0.1f, 0.3f));
        EXPECT_EQ(FiresWithin(0.2f), scheme != TwoFingers);
        // All fingers are lifted and the gun gets time to settle, so the next scheme starts from a
        // fresh landing.
        for (const int finger : {2, 1, 0}) {
            Game.Up(finger);
        }
        Game.Wait(0.4f);
    }
}

TEST_F(AimingJourney, AFlippedCharacterShootsACrateToPiecesByMouse) {
    using Finger = MouseFingers::Finger;
    TakeUp("rifle", true);
    const Ref crate(Place("crate", -1.5f));
    MouseFingers mouse(InputState::Current(), 24);
    mouse.Move(_hold);
    mouse.Press(Finger::First);
    Game.RunFrames(2);
    mouse.Press(Finger::Second);
    // Five to one, left and slightly down, and only about 0.03 long. The longer move below keeps
    // the same proportion at about 0.25, so the barrel's direction stays while the distance starts
    // the fire.
    mouse.Move(Away(-0.03f, -0.006f));
    EXPECT_FALSE(FiresWithin(0.4f));
    EXPECT_NEAR(SignedAngle({-5, -1}, Barrel()), 0, 2);

    mouse.Move(Away(-0.25f, -0.05f));
    // The reference turns empty when the crate is destroyed; its pieces are then counted as
    // objects of their own.
    Game.WaitUntil([&crate] { return !crate; }, 2.5f);
    EXPECT_GT(Service<ObjectTracker>().GetNumCurrentTypeObject(ObjectType::ObjectPart), 1);
    // The hips stay at standing height, so the burst has not knocked the shooter over.
    EXPECT_NEAR(_ragdoll->GetFollowPoint().Position().y, HipHeight, 0.02f);
}

TEST_F(AimingJourney, SpaceEmptiesTheClipBehindAndAheadWithoutHurtingTheBearer) {
    TakeUp("pistol");
    const auto& health = PartOf<RagdollHealthController>(*_ragdoll);
    const float hitPoints = health.RuntimeModel()->CurrentHp;
    Game.KeyDown(Key::Space);
    Game.Down(0, _hold);
    Game.Down(1, Away(0.15f));
    // Leads the barrel up, behind, down along the body and ahead while the gun fires, so that
    // shots pass close to the bearer.
    for (const Vec2 place : {Away(0, 0.15f), Away(-0.15f), Away(-0.02f, -0.1f), Away(0.15f)}) {
        Game.Slide(1, place, 0.4f);
    }
    // The reload begins when the clip is empty. Stopping there makes the count exactly one clip,
    // as nothing has reset it since the gun was taken up.
    Game.WaitUntil([this] { return Plays("Reload"); }, 1);
    EXPECT_EQ(_shots, _gun->CurrentInitializationModel()->bulletsInClip);
    EXPECT_EQ(health.RuntimeModel()->CurrentHp, hitPoints);
}

TEST_F(AimingJourney, AGunThatFallsFromADeadHandStopsAnsweringTheFingers) {
    TakeUp("pistol");
    Game.Down(0, _hold);
    Game.Down(1, Away(0.1f));
    Game.Move(1, Away(0.4f));
    // The gun must fire first, or its silence after the death would show nothing. Both fingers
    // stay down and spread until the end.
    ASSERT_TRUE(FiresWithin(0.3f));

    PartOf<RagdollHealthController>(*_ragdoll).ForceDestroy({});
    Game.Wait(0.8f);
    EXPECT_FALSE(FiresWithin(0.5f));
    EXPECT_FALSE(ShowsLine());
    EXPECT_FALSE(Gauge().IsActive);
}

}  // namespace
}  // namespace plonx
