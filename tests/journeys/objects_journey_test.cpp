/*
 * Checks how objects behave in running physics when they are carried, layered, shot, copied,
 * burned or put in a team. Tests mostly spawn objects at exact positions, act on them through the
 * menu with Use, let time run and read the components. Use remembers what it selected last,
 * ShootDead builds on it, and Tracked asks the object tracker for nodes of one type. Objects that
 * may be destroyed are held in a Ref, which turns empty once they have gone.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/locations/camera/camera_movement.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/decals/decal.h"
#include "game/objects/destruction/explosion_effect_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/teams/team_member_flag.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_parameters.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

constexpr float CrateSide = 0.375f;
// Height of the centre of a crate that lies on the ground, 0.1875. A crate on top of another has
// its centre at 0.375 + 0.1875 = 0.5625.
constexpr float CrateRest = CrateSide / 2;

struct ObjectsJourney : HudTest {
    void Use(ObjectController& object, std::string_view function) {
        // Selects only on a change of object, so a second function goes to the menu that is
        // already open. The record knows just the selections made here, not those a test makes
        // through Hud itself.
        if (Selected != &object) {
            Hud.Select(object);
            Selected = object;
        }
        Hud.PressFunction(function);
    }

    /// Fires a rifle, which hangs still to the target's left, until the target has gone.
    void ShootDead(const Ref<ObjectController>& target) {
        ObjectController& rifle = Spawn("heavy_rifle", target->GetNode().Position() - Vec2(1.2f, 0));
        PartOf<ObjectsPhysicsController>(rifle).ChangeObjectFreezeState(true);
        // Or the first bullet would knock it out of the line of fire.
        PartOf<ObjectsPhysicsController>(*target).ChangeObjectFreezeState(true);
        Use(rifle, "Activate");
        // Waits for the Ref to turn empty, not merely for a death. That is why the target comes as
        // a Ref: a plain reference would dangle by the end.
        Game.WaitUntil([&] { return !target; });
    }

    // Keeps the order in which the tracker visits its entries. Tests rely on it: back() is taken
    // as the object added last, and front() as the piece that the camera follows.
    static std::vector<Node*> Tracked(ObjectType type) {
        std::vector<Node*> nodes;
        Service<ObjectTracker>().ForEachTrackedObject([&](const TrackedObjectData& entry) {
            if (entry.ObjectType == type) {
                nodes.push_back(entry.SceneObject.Get());
            }
        });
        return nodes;
    }

    static float HeightOf(const ObjectController& object) { return object.GetNode().Position().y; }

    Ref<ObjectController> Selected;
};

TEST_F(ObjectsJourney, ACrateIsAGhostUntilItIsLetGo) {
    const ObjectController& standing = Spawn("crate", {2, CrateRest});
    // The finger stays down after this call, until the Up further below, so the crate hangs at the
    // finger and can be slid about.
    Hud.CarryOut("Crate", Game.ToScreen({2, 1.5f}));
    const auto& crate = Tracked(ObjectType::Environment).back()->RequireComponent<ObjectController>();
    // Held by reference, so every check below reads the colour of that moment.
    const Color& tint = PartOf<SpriteRenderer>(crate).Color;
    Game.Wait(0.5f);
    EXPECT_NEAR(HeightOf(crate), 1.5f, 0.01f);

    // Depth is how far the carried crate reaches into the standing one; 0 would be a bare touch.
    // With the lower centre at 0.1875, a depth of 0.06 puts the upper one at 0.5025. An overlap of
    // 0.04 is tolerated, 0.06 turns the ghost red, and -1 lifts it clear again.
    for (const auto& [depth, color] : {std::pair{0.04f, colors::White}, {0.06f, colors::Red}, {-1.f, colors::White}}) {
        Game.Slide(0, Game.ToScreen({2, HeightOf(standing) + CrateSide - depth}), 0.1f);
        Game.Wait(0.2f);
        EXPECT_EQ(tint, color.WithAlpha(0.3f)) << depth;
    }

    Game.Up(0);
    Game.Wait(2);
    EXPECT_EQ(tint, colors::White);
    EXPECT_NEAR(HeightOf(crate), CrateSide + CrateRest, 0.02f);
    EXPECT_TRUE(PartOf<SortingGroup>(standing).IsDrawnBefore(PartOf<SortingGroup>(crate)));
    EXPECT_EQ(crate.TrackedObjectId().size(), 36u);
    EXPECT_EQ(Service<ObjectTracker>().TryGetObjectId(ObjectType::Environment, crate.GetNode()),
              crate.TrackedObjectId());
}

TEST_F(ObjectsJourney, AStainedCrateHangsOutsideTheMiddleLayerAndIsCleanInFront) {
    ObjectController& crate = Spawn("crate", {1, 1});
    PartOf<ObjectsPhysicsController>(crate).ChangeGravityEnabledState(false);
    const Ref tomato = Spawn("tomato", {1, 1.3f});
    Game.RunFrames(1);
    PartOf<ObjectHealthController>(*tomato).ForceDestroy({});
    Game.RunFrames(1);
    // Takes away the pieces of the burst tomato. The stain is part of the crate and stays.
    Service<ObjectDestructionService>().DestroyAllObjectsOfType(ObjectType::ObjectPart);
    const Node& stain = PartOf<Decal>(crate).GetNode();

    Use(crate, "Back Layer");
    // Dropped from straight above the hanging crate. Were the two to collide, it would stop at
    // 1.375; it must fall through and come to rest on the ground.
    const ObjectController& dropped = Spawn("crate", {1, 2});
    Game.Wait(2);
    EXPECT_EQ(crate.GetNode().Layer(), 31);
    EXPECT_NEAR(HeightOf(crate), 1, 0.01f);
    EXPECT_NEAR(HeightOf(dropped), CrateRest, 0.02f);
    EXPECT_TRUE(stain.IsActiveSelf());

    Use(crate, "Front Layer");
    EXPECT_FALSE(stain.IsActiveSelf());

    // Gravity was switched off for this crate at the start, yet back in the middle layer it falls,
    // and lands on the dropped one at 0.5625.
    Use(crate, "Middle Layer");
    Game.Wait(1);
    EXPECT_NEAR(HeightOf(crate), CrateSide + CrateRest, 0.02f);
    EXPECT_TRUE(stain.IsActiveSelf());
}

TEST_F(ObjectsJourney, AShotCrateLeavesDebrisThatTheCameraFollowsAndTheCleanerRemoves) {
    // Stands by untouched, as the one environment object that must be left when the debris has
    // been cleared.
    Spawn("barrel", {-2, 0.25f});
    const Ref crate = Spawn("crate", {1, CrateRest});
    Use(*crate, "Follow");
    Game.Wait(1);
    ShootDead(crate);

    const std::vector<Node*> pieces = Tracked(ObjectType::ObjectPart);
    // Stops the test on a wrong count, since front() below needs at least one piece.
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(std::ranges::count(pieces, 28, &Node::Layer), 5);
    EXPECT_EQ(Service<CameraMovement>().FollowTarget(), pieces.front()->GetComponent<CameraFollowTarget>());

    Shortcuts.Save("Debris");
    Shortcuts.Load("Debris");
    EXPECT_EQ(Tracked(ObjectType::ObjectPart).size(), 5u);

    Hud.PickTool("Clear Debris");
    EXPECT_TRUE(Tracked(ObjectType::ObjectPart).empty());
    EXPECT_EQ(Tracked(ObjectType::Environment).size(), 1u);
    EXPECT_EQ(Tracked(ObjectType::Weapon).size(), 1u);
}

TEST_F(ObjectsJourney, TheCopyOfABombExplodesAlone) {
    const Ref original = Spawn("bomb", {1, 0.23f});
    PartOf<ExplosionEffectOnDestroy>(*original).Initialize(std::make_shared<ExplosionEffectInitializationModel>(), {});
    Use(*original, "Copy");
    Game.Tap("PasteButton");
    // If nothing had been pasted, back() would give the original, which the assertion after it
    // catches.
    const Ref copy = Tracked(ObjectType::ExplosiveObject).back()->RequireComponent<ObjectController>();
    ASSERT_NE(copy, original);
    // The blast radius is 8.660254. With the copy at x = 1 and the original at x = -9, they are
    // more than 10 apart, so the original is out of reach.
    copy->GetNode().SetPosition({1, 1.5f});
    original->GetNode().SetPosition({-9, 0.23f});

    // At half the radius, a blast has three quarters of its strength.
    const ObjectController& witness = Spawn("bowling_ball", {1, 1.5f + 8.660254f / 2});
    // Without gravity the ball keeps its distance of 4.33 from the copy, and its speed comes from
    // the blast alone.
    PartOf<ObjectsPhysicsController>(witness).ChangeGravityEnabledState(false);
    std::vector<Vec2> blasts;
    // Stores the damage in x and the upward momentum, speed times mass, in y. The second is right
    // because the push has already been given when the event is raised.
    PartOf<ObjectHealthController>(witness).OnDamaged.Subscribe(witness, [&](Vec2, float damage) {
        const Body& body = PartOf<Body>(witness);
        blasts.emplace_back(damage, body.Velocity().y * body.Mass());
    });
    ShootDead(copy);
    Game.Wait(1);

    ASSERT_EQ(blasts.size(), 1u);
    // Three quarters of the full values: about 129.9 damage and an impulse of about 1.299.
    EXPECT_NEAR(blasts[0].x, 173.20508f * 0.75f, 0.5f);
    EXPECT_NEAR(blasts[0].y, 1.7320508f * 0.75f, 0.005f);
    EXPECT_FALSE(original->IsDead());
}

TEST_F(ObjectsJourney, WoodBurnsAwayInNineSecondsAndHeatsWhatItTouches) {
    const Ref plank = Spawn("plank", {1, CrateSide + 0.05f});
    const ObjectController& below = Spawn("crate", {1, CrateRest});
    Game.Wait(1);

    double litAt = 0;
    std::optional<DamageType> cause;
    // Keeps the time of the first change and ignores later ones; 0 means that nothing has burned
    // yet.
    PartOf<ObjectTemperatureController>(*plank).BurningPercentChanged.Subscribe(
        *plank, [&] { litAt = litAt > 0 ? litAt : Time::Now(); });
    // The reason is copied out at the death, because the plank has gone by the time it is checked.
    plank->OnDeath.Subscribe(*plank, [&](ObjectController&, const DeathData& death) { cause = death.Reason; });
    Use(*plank, "Ignite");
    EXPECT_GT(PartOf<ObjectTemperatureController>(below).Temperature(), 200);

    Game.WaitUntil([&] { return !plank; });
    EXPECT_EQ(cause, DamageType::Burned);
    EXPECT_NEAR(Time::Now() - litAt, 9, 0.05);
}

TEST_F(ObjectsJourney, ABurningCharacterFlailsAndThenDies) {
    ObjectController& human = Spawn("human_ragdoll", {1, 0.45f});
    Game.Wait(1);
    const auto& heat = PartOf<ObjectTemperatureController>(human);
    Use(human, "Ignite");

    // The wait ends as soon as the flag is set, so the percentage read next is the one at which
    // the flailing starts, about 10. The second wait finds the death at about 90 in the same way.
    Game.WaitUntil([&] { return PartOf<Animator>(human).GetBool(ragdoll_parameters::IsBurning); });
    EXPECT_NEAR(heat.BurningPercent(), 0.1f, 0.005f);
    Game.WaitUntil([&] { return human.IsDead(); });
    EXPECT_NEAR(heat.BurningPercent(), 0.9f, 0.005f);
}

TEST_F(ObjectsJourney, TheTeamToolPutsACharacterInTheBlueTeam) {
    ObjectController& human = Spawn("human_ragdoll", {1, 0.45f});
    Hud.PickTool("Teams");
    Game.Tap("BlueButton");
    Hud.Select(human);

    human.GetNode().ForEachNode([](const Node& node) { EXPECT_EQ(node.Layer(), 13) << node.Path(); });
    const auto& flag = PartOf<TeamMemberFlag>(human);
    EXPECT_EQ(flag._render->Color, (Color{0, 1, 1, 1}));
    EXPECT_TRUE(flag.GetNode().IsActiveSelf());

    // The flag is on view while the tool is in use and hides when the tool is left.
    Hud.LeaveToolMode();
    EXPECT_FALSE(flag.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace plonx
