/*
 * Turns objects with two fingers, one holding the object and one circling it, and checks angles,
 * the label on the rotate panel and the state left after release. Most tests go through
 * TurnByAQuarter and LetGo, which have to be paired unless the object is destroyed in between.
 * Time is either running, where gravity must be held off during the turn, or paused, where rigidly
 * hitched objects must turn together.
 */
#include "authored/catalogue/functions/functions.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/handlers/rotate_function_handler.h"
#include "game/functions_tools/panels/object_rotate_angle.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/functions_tools/tool_bench.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace plonx {
namespace {

class Rotation : public ToolBench {
protected:
    Placed Crate(Vec2 position) { return Spawn("crate", position); }

    // Reads the label from the shared panel, so it shows whichever object was turned last.
    static const UiText& Label() { return *Service<ObjectRotatePanel>().ObjectRotateAngle->AngleText; }

    /// Holds the object, and circles a second finger a quarter turn about it. Both fingers stay down.
    void TurnByAQuarter(const Placed& object) {
        const Vec2 center = At(object);
        Down(0, center + Vec2(0, 0.01f));
        // The second finger goes from -45 degrees through 0 to 45, a sweep of 90 about the centre
        // that was read before the touch.
        Down(1, center + DirectionOf(-45));
        Slide(1, center + DirectionOf(0));
        Slide(1, center + DirectionOf(45));
        Game.RunFrames(6);
    }

    // Lifts the circling finger first, so the turn ends while the object is still held.
    void LetGo() {
        Game.Up(1);
        Game.Up(0);
    }
};

TEST_F(Rotation, TurnsAHeldCrateWhileTimeRunsAndLeavesItsGravityAsItWas) {
    for (const bool hasGravity : {true, false}) {
        const Placed crate = Crate({0, 2});
        crate->ObjectsPhysicsController->ChangeGravityEnabledState(hasGravity);
        TurnByAQuarter(crate);
        EXPECT_NEAR(AngleOf(crate), 90, 1);
        EXPECT_EQ(Label().Text(), fmt::format("{:.0f}°", AngleOf(crate)));
        // The crate must not sink while held, even in the round with gravity on.
        EXPECT_NEAR(At(crate).y, 2, 0.03f);
        LetGo();
        EXPECT_EQ(crate->ObjectsPhysicsController->IsGravityEnabled(), hasGravity);
        Destroy(crate);
    }
}

TEST_F(Rotation, ARewindIntoATurnLeavesTheCrateFreeToFallAndSpin) {
    for (const float timeScale : {1.f, 0.f}) {
        SetTimeScale(timeScale);
        const Placed crate = Crate({0, 2});
        TurnByAQuarter(crate);
        // Recorded with both fingers down, so it may hold the crate as the turn had set it up.
        // Rewinding to it after release must still give normal gravity and no constraints.
        const std::vector<ObjectModelPtr> whileHeld = Snapshot();
        LetGo();
        RewindTo(whileHeld);
        EXPECT_EQ(crate->ObjectsPhysicsController->Rigidbody()->GravityScale(), 1);
        EXPECT_EQ(crate->ObjectsPhysicsController->Rigidbody()->Constraints(), BodyConstraints::None);
        Destroy(crate);
    }
}

TEST_F(Rotation, WhilePausedTurnsWhatIsRigidlyHitchedAsOne) {
    SetTimeScale(0);
    const Placed loose = Crate({-1.5f, 1.5f});
    const Placed middle = Crate({0, 1.5f});
    const Placed hitched = Crate({0.6f, 1.5f});
    Join("Hinge Hitch", {-1.4f, 1.4f}, {-0.1f, 1.4f});
    Join("Rigid Hitch", {0.1f, 1.4f}, {0.5f, 1.4f});

    TurnByAQuarter(loose);
    LetGo();
    EXPECT_NEAR(AngleOf(loose), 90, 0.5f);
    // A hinge passes no rotation on, so the middle crate must not have turned at all.
    EXPECT_EQ(AngleOf(middle), 0);

    TurnByAQuarter(middle);
    EXPECT_EQ(Label().Text(), "90°");
    EXPECT_TRUE(Label().IsActiveAndEnabled());
    LetGo();
    EXPECT_FALSE(Label().IsActiveAndEnabled());
    EXPECT_NEAR(AngleOf(middle), 90, 0.5f);
    EXPECT_NEAR(AngleOf(hitched), 90, 0.5f);
    // It sat 0.6 to the right of the middle crate at (0, 1.5); a quarter turn puts it 0.6 above,
    // at (0, 2.1).
    EXPECT_LT(Distance(At(hitched), {0, 2.1f}), 0.01f);
    // The hitched crate must not be left as a child of another object after the turn.
    EXPECT_EQ(hitched->GetNode().Parent(), nullptr);
}

TEST_F(Rotation, AGroupThatHasMovedTurnsWhereItIsNow) {
    SetTimeScale(0);
    const Placed held = Crate({0, 1.5f});
    const Placed hitched = Crate({0.6f, 1.5f});
    Join("Rigid Hitch", {0.1f, 1.4f}, {0.5f, 1.4f});
    auto& rotate = Service<RotateFunctionHandler>();
    rotate.HandleFunction(functions::Rotate(), held->FindSibling<InteractableObject>());
    // This first point lies straight above the held crate and sets the direction that later ones
    // are measured from.
    rotate.Rotate({}, Game.ToScreen({0, 3}));
    for (const Placed& crate : {held, hitched}) {
        crate->GetNode().SetPosition(At(crate) - Vec2(0, 1));
    }
    // Straight left of the crate's new centre (0, 0.5), so a quarter turn from above. Measured
    // from the old centre (0, 1.5), the angle would come out wrong.
    rotate.Rotate({}, Game.ToScreen({-1, 0.5f}));
    EXPECT_LT(Distance(At(held), {0, 0.5f}), 0.01f);
    EXPECT_LT(Distance(At(hitched), {0, 1.1f}), 0.01f);
}

TEST_F(Rotation, WhilePausedTurnsAboutOnePinButNotAgainstTwoOrAStaple) {
    SetTimeScale(0);
    const std::pair<std::vector<std::string>, float> cases[] = {
        {{"Nail Pin"}, 90}, {{"Nail Pin", "Hinge Joint"}, 0}, {{"Staple"}, 0}};
    for (const auto& [pins, angle] : cases) {
        const Placed crate = Crate({0, 1.5f});
        float x = -0.14f;
        for (const std::string& pin : pins) {
            // The exchange flips the sign after each use, so a second pin goes in at 0.14, on the
            // other side of the centre.
            Pin(pin, {std::exchange(x, -x), 1.4f});
        }
        TurnByAQuarter(crate);
        LetGo();
        EXPECT_NEAR(AngleOf(crate), angle, 0.5f) << pins.back();
        Destroy(crate);
    }
}

TEST_F(Rotation, EndsWhenItsObjectIsDestroyedAndSparesTheRestOfTheGroup) {
    SetTimeScale(0);
    const Placed held = Crate({0, 1.5f});
    const Placed hitched = Crate({0.6f, 1.5f});
    Join("Rigid Hitch", {0.1f, 1.4f}, {0.5f, 1.4f});
    TurnByAQuarter(held);
    // The fingers are still down, so the turn has to end through the destruction itself.
    Destroy(held);
    EXPECT_FALSE(Service<InteractionMergeManager>().HasInteractionKeys({InteractionCode::ObjectRotation}));
    ASSERT_TRUE(hitched);
    // A crate that was still parented to the held one would have been destroyed with it.
    EXPECT_EQ(hitched->GetNode().Parent(), nullptr);
    // Moves a finger whose object is gone, which must do no harm.
    Slide(1, {1, 1});
}

// Empty overrides make the abstract input usable as a component that marks a crate as a weapon.
class IdleWeapon final : public AbstractWeaponInput {
    void StartTrackingInput(int, bool) override {}
    void StopTrackingInput() override {}
};

TEST_F(Rotation, AWeaponPointsAtTheSecondFingerFlippedOrNot) {
    for (const float facing : {1.f, -1.f}) {
        const Placed weapon = Crate({0, 2});
        weapon->GetNode().SetLocalScale({facing, 1, 1});
        weapon->GetNode().AddComponent<IdleWeapon>().AimRedLineSpawnTransform = weapon->GetNode().AddChild("Muzzle");
        TurnByAQuarter(weapon);
        // Measures where the weapon's own x axis points and not its rotation, because a mirrored
        // weapon must be turned to -135 degrees to point at 45, where the second finger stops.
        EXPECT_NEAR(engine::AngleOf(weapon->GetNode().TransformVector({1, 0})), 45, 2);
        LetGo();
        Destroy(weapon);
    }
}

}  // namespace
}  // namespace plonx
