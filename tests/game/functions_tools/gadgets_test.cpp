/*
 * Plays out small scenes with switchable gadgets: buttons pressed by a falling crate, thrusters,
 * and gyroscopes. Each test spawns its objects, switches them through the IActivatable beside the
 * placed object or by a chain of wires, lets simulated time pass, and then checks positions,
 * angles or switch states.
 */
#include "engine/render/particles/particle_system.h"
#include "game/functions_tools/activation/activation_button.h"
#include "game/functions_tools/activation/activation_command_source.h"
#include "game/functions_tools/gadgets/thruster.h"
#include "game/functions_tools/tool_bench.h"

namespace plonx {
namespace {

class Gadgets : public ToolBench {
protected:
    static IActivatable& SwitchOf(const Placed& gadget) { return *gadget->FindSibling<IActivatable>(); }

    // Takes 0.9 s in all and returns with the button off again, so a caller sees what the press
    // left further along the chain.
    void DropCrateOn(const Placed& button) {
        const Placed crate = Spawn("crate", At(button) + Vec2(0, 0.4f));
        Game.Wait(0.6f);
        EXPECT_TRUE(SwitchOf(button).IsActivated());
        Destroy(crate);
        Game.Wait(0.3f);
        EXPECT_FALSE(SwitchOf(button).IsActivated());
    }
};

TEST_F(Gadgets, ACommandTravelsAlongAChainOfButtonsOfAnySize) {
    const Placed first = SpawnFrozen("activation_button", {-1.5f, 1});
    const Placed second = SpawnFrozen("activation_button", {0, 1});
    const Placed gyroscope = SpawnFrozen("gyroscope", {1.5f, 1});
    first->GetNode().SetLocalScale({0.4f, 0.4f, 0});
    // The negative x mirrors the second button as well as tripling it.
    second->GetNode().SetLocalScale({-3, 3, 0});
    Game.Wait(0.3f);
    Join("Activation Wire", At(first), At(second));
    Join("Activation Wire", At(second), At(gyroscope));

    DropCrateOn(first);
    EXPECT_TRUE(SwitchOf(gyroscope).IsActivated());
    Game.Wait(0.5f);
    EXPECT_FALSE(SwitchOf(second).IsActivated());
}

TEST_F(Gadgets, AThrusterLiftsALoadAndBlowsAwayWhatIsBehindIt) {
    const Placed lifter = Spawn("thruster", {-1.5f, 0.65f});
    const Placed load = Spawn("crate", {-1.5f, 0.2f});
    Join("Rigid Hitch", At(lifter), At(load));
    const Placed blower = SpawnFrozen("thruster", {0, 0.2f});
    // Unturned, a thruster pushes itself up; a quarter turn points that push to -x, so its stream
    // goes to +x, where the crate stands.
    blower->GetNode().SetRotation(90);
    const Placed blown = Spawn("crate", {0.5f, 0.2f});
    Game.Wait(0.3f);
    EXPECT_NEAR(At(blown).x, 0.5f, 0.01f);

    SwitchOf(lifter).ChangeActivatedState(true);
    SwitchOf(blower).ChangeActivatedState(true);
    Game.Wait(0.7f);
    EXPECT_GT(At(load).y, 1);
    EXPECT_GT(At(blown).x, 0.9f);
}

TEST_F(Gadgets, SwitchingAThrusterOnTwiceDoesNotDoubleIt) {
    const Placed once = Spawn("thruster", {-1, 1});
    const Placed twice = Spawn("thruster", {1, 1});
    // The repeated entry switches the same thruster on again before any time passes.
    for (const Placed& thruster : {once, twice, twice}) {
        SwitchOf(thruster).ChangeActivatedState(true);
    }
    Game.Wait(0.3f);
    EXPECT_GT(At(once).y, 1.5f);
    EXPECT_NEAR(At(twice).y, At(once).y, 0.01f);
}

TEST_F(Gadgets, AGyroscopeRightsItselfTheShorterWay) {
    for (const float tilt : {90.f, 270.f, 175.f}) {
        const Placed gyroscope = Spawn("gyroscope", {0, 2});
        gyroscope->ObjectsPhysicsController->ChangeGravityEnabledState(false);
        gyroscope->GetNode().SetRotation(tilt);
        SwitchOf(gyroscope).ChangeActivatedState(true);
        // Read before any frame runs, so switching on must set the spin at once: 175 turns back
        // down, 270 turns on up to 360.
        EXPECT_EQ(gyroscope->ObjectsPhysicsController->Rigidbody()->AngularVelocity() > 0, tilt > 180);
        Game.Wait(2);
        EXPECT_NEAR(AngleOf(gyroscope), 0, 5) << tilt;
        Destroy(gyroscope);
    }
}

}  // namespace
}  // namespace plonx
