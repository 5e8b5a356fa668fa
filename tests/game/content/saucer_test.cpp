/*
 * Flies a saucer in a running scene and checks how its unlocked rays, aim, flight and carrier
 * behave. The fixture binds a reward service that says which rays are unlocked, then spawns the
 * saucer, so a test states its unlocks first and afterwards drives the controller or the sticks.
 * Time has to be run between an order and most of the checks, because beams, forces and fades
 * build up over steps. Results are read from the saucer's parts, such as scales, sprites and
 * velocities, through accessors that all go through the one `saucer` handle.
 */
#include <set>

#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/collider.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/saucer/magnetic_ray_ignore_tag.h"
#include "game/content/saucer/ray_controllers.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/content/saucer/ufo_joystic_controller.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/functions_tools/tool_bench.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "game/scenarios/scenario_daily_reward_service.h"

namespace plonx {
namespace {

using RayType = UfoController::RayType;

/// A saucer high over the ground, with the rays that the test unlocks.
class Saucer : public ToolBench {
protected:
    void SpawnSaucer(std::set<std::string, std::less<>> unlocked, Vec2 at = {0, 3.2f}) {
        // Both flags are written on each call, so an id missing from the set locks its ray again
        // when a test spawns a second saucer.
        rewards.IsLaserUfoAvailable = unlocked.contains(DailyRewardConstants::UfoLaserId);
        rewards.IsMagneticUfoUnlocked = unlocked.contains(DailyRewardConstants::UfoMagneticId);
        // Bound before the spawn, so the flags are already in place whenever the saucer looks them
        // up.
        Scenes::Active().Services().BindInstance<IDailyRewardService>(rewards);
        saucer = Spawn("saucer", at);
        Game.RunFrames(2);
    }

    // This accessor and those below dereference without a check, so they may be used only while
    // `saucer` holds a live object.
    UfoController& Ufo() const { return *saucer->FindSibling<UfoController>(); }
    UfoJoysticController& Sticks() const { return *saucer->FindSibling<UfoJoysticController>(); }
    DeathRayController& Death() const { return *Ufo()._deathRayController; }
    MagneticRayController& Magnetic() const { return *Ufo()._magneticRayControler; }
    Body& Hull() const { return *Ufo().Rb(); }

    /// A body of three colliders that ignores gravity.
    static Body& TripleBody(Vec2 at) {
        Node& node = Scenes::Active().AddRoot("Triple", at);
        auto& body = node.AddComponent<Body>();
        body.SetGravityScale(0);
        // Parts 0.08 high at a spacing of 0.1 leave gaps of 0.02, so the beam meets three separate
        // colliders that share one body.
        for (const float y : {-0.1f, 0.f, 0.1f}) {
            Node& part = node.AddChild("Part", {0, y});
            part.AddComponent<BoxCollider>().SetSize({0.1f, 0.08f});
        }
        return body;
    }

    /// Only the rays that a test unlocks.
    ScenarioDailyRewardService rewards;
    Placed saucer;
};

TEST_F(Saucer, TheUnlockedRaysDecideTheChoiceAndTheButton) {
    SpawnSaucer({});
    EXPECT_EQ(Ufo().CurrentRayType, RayType::None);
    EXPECT_EQ(Ufo()._hatchLaserRenderer->Sprite(), Ufo()._noWeaponSprite);
    // The death ray component stays enabled with nothing unlocked, so the refusal to shoot below
    // does not come from a disabled component.
    EXPECT_TRUE(Death().IsEnabled());
    Ufo().SetIsShooting(true);
    EXPECT_FALSE(Ufo().IsShooting());
    EXPECT_FALSE(Death().IsShooting());
    Sticks().SetAlternativeFireEnabled(true);
    EXPECT_EQ(Ufo().CurrentRayType, RayType::None) << "a locked ray is not chosen by the switch";
    Destroy(saucer);

    SpawnSaucer({std::string(DailyRewardConstants::UfoMagneticId)});
    EXPECT_EQ(Ufo().CurrentRayType, RayType::Magnetic);
    EXPECT_TRUE(Magnetic().IsEnabled());
    EXPECT_FALSE(Death().IsEnabled());
    EXPECT_FALSE(Sticks().AlternativeFireButtonAvailable());
    // With a single ray unlocked, turning the switch off must not take the saucer out of that ray.
    Sticks().SetAlternativeFireEnabled(false);
    EXPECT_EQ(Ufo().CurrentRayType, RayType::Magnetic);
    Destroy(saucer);

    // With both rays unlocked the death ray is the first choice, and only then is the switch
    // button offered.
    SpawnSaucer({std::string(DailyRewardConstants::UfoLaserId), std::string(DailyRewardConstants::UfoMagneticId)});
    EXPECT_EQ(Ufo().CurrentRayType, RayType::Death);
    EXPECT_TRUE(Sticks().AlternativeFireButtonAvailable());
    Sticks().SetAlternativeFireEnabled(true);
    EXPECT_TRUE(Sticks().AlternativeFireEnabled());
    EXPECT_EQ(Ufo()._hatchLaserRenderer->Sprite(), Ufo()._laserSprite);
}

// Spawns directly instead of through SpawnSaucer, so no service is bound and its absence has to
// count as nothing unlocked.
TEST_F(Saucer, WithoutARewardServiceBothRaysAreLocked) {
    saucer = Spawn("saucer", {0, 3.2f});
    Game.RunFrames(2);
    EXPECT_EQ(Ufo().CurrentRayType, RayType::None);
    EXPECT_FALSE(Sticks().AlternativeFireButtonAvailable());
}

TEST_F(Saucer, TheDeathBeamStopsAtTheFirstSurfaceAndShovesEachBodyOncePerStep) {
    SpawnSaucer({std::string(DailyRewardConstants::UfoLaserId)});
    // Aimed straight down it stops swinging, and the beam hangs plumb.
    Ufo().LookDirection = {0, -1};
    Game.Wait(0.3f);
    // Read only after the swing has ended, since the bodies and the crate are all placed relative
    // to this point.
    const Vec2 hatch = Death().GetNode().Position();
    // Wide enough that the body stays inside while it is shoved.
    Death()._deathRayDamageZoneTrigger->GetNode().GetComponent<BoxCollider>()->SetSize({4, 1});
    Body& onAxis = TripleBody(hatch - Vec2(0, 1.2f));
    Body& right = TripleBody(hatch + Vec2(0.8f, -1.2f));
    Body& left = TripleBody(hatch + Vec2(-0.8f, -1.2f));
    SpawnFrozen("crate", {hatch.x, 0.2f});
    Game.Wait(0.1f);

    Ufo().SetIsShooting(true);
    Game.Wait(0.5f);
    const float length = Death()._deathRayPivot->LocalScale().y;
    EXPECT_NEAR(hatch.y - length, 0.375f, 0.12f) << "the beam ends on the crate";
    EXPECT_TRUE(Death()._explosionParticles->IsPlaying());
    // Half a second of force applied once per step. Applied once per collider it would give three
    // times this speed, far outside the ten percent tolerance.
    const float shove = Death()._forcePower * 0.5f;
    EXPECT_NEAR(onAxis.Velocity().x, -shove, 0.1f * shove) << "one shove a step to the left, not one a collider";
    EXPECT_NEAR(right.Velocity().x, shove, 0.1f * shove) << "out of the beam to the right";
    EXPECT_NEAR(left.Velocity().x, -shove, 0.1f * shove) << "out of the beam to the left";

    // Shooting is not stopped first and no time is run afterwards: the change of ray alone has to
    // switch off the zone, the view and the particles.
    Ufo().SetCurrentRayType(RayType::Magnetic);
    EXPECT_FALSE(Death().IsShooting());
    EXPECT_FALSE(Death()._deathRayDamageZoneTrigger->GetNode().IsActiveSelf());
    EXPECT_EQ(Death()._deathRayView->LocalScale().x, 0) << "the beam goes at once";
    EXPECT_FALSE(Death()._explosionParticles->IsPlaying());
}

TEST_F(Saucer, NothingBelowDrawsTheBeamAtItsFullLength) {
    // At a height of 30 the ground is out of the beam's reach, so it is drawn at its maximum
    // length and has no impact to show particles for.
    SpawnSaucer({std::string(DailyRewardConstants::UfoLaserId)}, {0, 30});
    Ufo().SetIsShooting(true);
    Game.Wait(0.2f);
    EXPECT_FLOAT_EQ(Death()._deathRayPivot->LocalScale().y, Death()._maxDeathRayDistance);
    EXPECT_FALSE(Death()._explosionParticles->IsPlaying());
}

TEST_F(Saucer, TheMagneticRayCollectsAListedAnimalOnceAndLeavesWhatIsTagged) {
    SpawnSaucer({std::string(DailyRewardConstants::UfoMagneticId)}, {0, 2.4f});
    // The handler adds the result of a comparison, 1 or 0, so collections of another type leave
    // the count alone while a second report for the cow would make it 2.
    int collected = 0;
    Service<BonusObjectCollectionService>().OnObjectCollected.Subscribe(
        saucer,
        [&](ObjectController&, BonusCollectionType type) { collected += type == BonusCollectionType::UfoMagneticRay; });
    const Placed cow = Spawn("cow", {0, 0.4f});
    const Placed crate = Spawn("crate", {0.6f, 0.3f});
    // Each collider's own node gets the tag, so a crate with several colliders has none left for
    // the ray to pull.
    for (Collider* collider : crate->GetNode().GetComponentsInChildren<Collider>()) {
        collider->GetNode().EnsureComponent<MagneticRayIgnoreTag>();
    }
    Game.Wait(0.5f);
    // Taken after the crate has had time to settle, so that its fall to the ground is not mistaken
    // for an effect of the ray.
    const float crateHeight = At(crate).y;

    Ufo().SetIsShooting(true);
    Game.Wait(3);
    EXPECT_FALSE(cow);
    EXPECT_EQ(collected, 1);
    ASSERT_TRUE(crate);
    EXPECT_NEAR(At(crate).y, crateHeight, 0.05f);
}

TEST_F(Saucer, TheMagneticRayPullsWhatWasInItsConeBeforeItWasChosen) {
    SpawnSaucer({std::string(DailyRewardConstants::UfoLaserId), std::string(DailyRewardConstants::UfoMagneticId)},
                {0, 2.4f});
    const Placed cow = Spawn("cow", {0, 0.4f});
    Game.Wait(0.5f);
    const float resting = At(cow).y;

    // The cow has been below the saucer for half a second while the death ray was chosen. A
    // magnetic ray that noticed only what enters after the switch would miss it.
    Sticks().SetAlternativeFireEnabled(true);
    Ufo().SetIsShooting(true);
    Game.Wait(0.4f);
    ASSERT_TRUE(cow);
    EXPECT_GT(At(cow).y, resting + 0.1f) << "it rises";
    Game.Wait(3);
    EXPECT_FALSE(cow);
}

TEST_F(Saucer, ACollectedAnimalFadesWhileTheGameIsPaused) {
    SpawnSaucer({std::string(DailyRewardConstants::UfoMagneticId)}, {0, 2.4f});
    const Placed cow = Spawn("cow", {0, 0.4f});
    Game.Wait(0.5f);
    Ufo().SetIsShooting(true);
    // Runs until the cow is within 0.4 below the ray. Testing `cow` first guards the dereference,
    // and the cap of 300 frames ends the loop if the cow never rises.
    for (int frame = 0; frame < 300 && cow && cow->GetNode().Position().y < Magnetic().GetNode().Position().y - 0.4f;
         ++frame) {
        Game.RunFrames(1);
    }
    // With the time scale at zero, a fade that counted scaled time would never finish and the cow
    // would stay.
    SetTimeScale(0);
    Game.Wait(0.5f);
    EXPECT_FALSE(cow);
}

TEST_F(Saucer, AimingRollsTowardTheAimAndTheCameraTargetStaysLevel) {
    SpawnSaucer({});
    Ufo().LookDirection = {1, 0};
    Game.Wait(1);
    EXPECT_NEAR(DeltaAngle(0, saucer->GetNode().Rotation()), 15, 0.5f);
    const Node& target = *Ufo()._cameraFollowTarget;
    // A child would inherit the saucer's roll of 15 degrees, so the target has to be a root node
    // to stay level.
    EXPECT_EQ(target.Parent(), nullptr);
    EXPECT_EQ(target.Rotation(), 0);
    EXPECT_NEAR(target.Position().x, At(saucer).x, 0.01f);
    EXPECT_EQ(&saucer->FindAtRoot<CameraFollowTarget>()->GetNode(), &target) << "the camera follows the target";
    // As a root, the target does not vanish merely because the saucer's children do, so its
    // removal is checked through a handle of its own.
    const Ref<Node> kept = Ufo()._cameraFollowTarget;
    Destroy(saucer);
    Game.RunFrames(1);
    EXPECT_FALSE(kept) << "it goes with the saucer";
}

TEST_F(Saucer, TheLeftStickDirectionSetsTheFlightUpToTheTopSpeed) {
    SpawnSaucer({}, {0, 6});
    Ufo().MoveDirection = {1, 0};
    Game.Wait(0.5f);
    // Speed grows by about 10 a second: 5 after half a second, then held at the top speed of 10
    // although another full second passes.
    EXPECT_NEAR(Hull().Velocity().x, 5, 0.3f);
    Game.Wait(1);
    EXPECT_NEAR(Hull().Velocity().x, 10, 0.01f);
    // This direction has length 1, so the diagonal speed is 10 as well. A limit on each axis
    // separately would allow about 14.1.
    Ufo().MoveDirection = {0.7071f, 0.7071f};
    Game.Wait(1);
    EXPECT_NEAR(Length(Hull().Velocity()), 10, 0.05f);

    // The diagonal flight leaves about 7.07 to the right. Steering left for 0.3 seconds at 10 a
    // second would cut that to about 4, so staying above 7 shows that no steering took place.
    Ufo().SetEnabled(false);
    Ufo().MoveDirection = {-1, 0};
    Game.Wait(0.3f);
    EXPECT_GT(Hull().Velocity().x, 7) << "disabled, it no longer steers";
}

TEST_F(Saucer, TheCarrierStopsAWalkingAnimal) {
    SpawnSaucer({}, {0, 1.2f});
    const Placed cow = Spawn("cow", {-1.5f, 0.4f});
    Game.Wait(0.5f);
    auto& animal = *cow->FindSibling<AnimalController>();
    // Put into Walk first, so that Idle at the end is a change and not the state the animal
    // spawned in.
    animal.PlayAnimation(Animations::Walk);
    Ufo().SetIsCarrierEnabled(true);
    EXPECT_TRUE(Ufo().IsCarrierEnabled());
    Game.Wait(4);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Idle);
}

}  // namespace
}  // namespace plonx
