/*
 * Checks how animals walk, hover, burn, grow and are carried in a simulated world. The tests spawn
 * an object, give its AnimalController or FlyingAnimalController an animation, let time run and
 * then read the body's velocity, the node's place or the sprite. Walk makes the controller push
 * the body during physics steps, so speeds are read only after some steps.
 */
#include "engine/physics/body.h"
#include "game/content/animals/animal_controller.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using AnimalsTest = ObjectWorld;

Body& BodyOf(const ObjectController& object) {
    return object.GetNode().RequireComponent<Body>();
}

// The bounds are loose because the push works against friction: the cow must exceed 0.8 of its top
// speed and may pass it by no more than 0.1.
TEST_F(AnimalsTest, ACowWalksItsFacingWayUpToItsSpeedStopsAtOnceAndWalksBackMirrored) {
    const ObjectController& cow = Spawn("cow", {0, 0.5f});
    auto& animal = PartOf<AnimalController>(cow);
    RunFor(1);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::None);
    EXPECT_NEAR(BodyOf(cow).Velocity().x, 0, 0.01f) << "it stands until told";

    animal.PlayAnimation(Animations::Walk);
    RunFor(0.6f);
    EXPECT_GT(BodyOf(cow).Velocity().x, 0.7f * animal._maxSpeed) << "it reaches its pace in about half a second";
    RunFor(2);
    EXPECT_GT(BodyOf(cow).Velocity().x, 0.8f * animal._maxSpeed);
    EXPECT_LT(Length(BodyOf(cow).Velocity()), animal._maxSpeed + 0.1f);
    EXPECT_NEAR(cow.GetNode().Rotation(), 0, 10) << "it stays upright";

    animal.PlayAnimation(Animations::Idle);
    // Read before another step runs, so Idle itself must clear the velocity; friction has had no
    // time to do it.
    EXPECT_EQ(BodyOf(cow).Velocity(), Vec2(0, 0));
    EXPECT_EQ(animal._spriteRenderer->Sprite(), animal._idleSprite);
    RunFor(1);
    EXPECT_NEAR(BodyOf(cow).Velocity().x, 0, 0.05f);

    // The push follows the side the cow faces, so after the flip the same Walk gives a negative
    // speed.
    PartOf<AbstractObjectFlipper>(cow).Flip();
    animal.PlayAnimation(Animations::Walk);
    RunFor(2);
    EXPECT_LT(BodyOf(cow).Velocity().x, -0.8f * animal._maxSpeed);
}

// The huge force makes the push of a single step easy to see, and Left gives it a negative sign.
// Without gravity the box stays at the height where it is put.
TEST_F(AnimalsTest, AnAnimalPushesOnlyBelowItsTopSpeedAndOnlyOnTheGroundWhenAskedTo) {
    const ObjectController& box = SpawnBox({0, 5}, [](ObjectBuilder& box) {
        auto& animal = box.Add<AnimalController>();
        animal._force = 1e6f;
        animal._direction = DefaultDirection::Left;
    });
    auto& animal = PartOf<AnimalController>(box);
    Body& body = BodyOf(box);
    body.SetGravityScale(0);
    animal.PlayAnimation(Animations::Walk);
    // The limit is exclusive: at exactly 0.5 there is no more push, at 0.49 there still is.
    for (const auto& [speed, isPushed] : {std::pair(0.5f, false), {0.49f, true}}) {
        body.SetVelocity({-speed, 0});
        RunSteps(1);
        EXPECT_EQ(body.Velocity().x < -speed - 1e-4f, isPushed) << speed;
    }

    // With this flag set, a walking animal is pushed only while its cast finds ground: not at
    // height 5, but at height 1.
    animal._dontStabilizeInAir = true;
    body.SetVelocity({0, 0});
    RunSteps(1);
    EXPECT_EQ(body.Velocity().x, 0) << "no ground within its cast";
    box.GetNode().SetPosition({0, 1});
    RunSteps(1);
    EXPECT_LT(body.Velocity().x, 0);
}

// Burning is noticed when the animation changes its picture, so the test waits one picture's time
// and a little more. After that, a request to walk leaves the animal idle.
TEST_F(AnimalsTest, ABurnedAnimalStopsAtItsNextFrameAndRefusesToWalk) {
    const ObjectController& cow = Spawn("cow", {0, 0.5f});
    auto& animal = PartOf<AnimalController>(cow);
    animal.PlayAnimation(Animations::Walk);
    RunFor(0.5f);
    PartOf<ObjectTemperatureController>(cow).SetBurningPercent(0.5f);
    RunFor(animal._animationSpeed + 0.05f);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Idle);
    animal.PlayAnimation(Animations::Walk);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Idle);
}

TEST_F(AnimalsTest, ItsPushFollowsItsSizeOneResizeLate) {
    const ObjectController& cow = Spawn("cow", {0, 0.5f});
    const auto& animal = PartOf<AnimalController>(cow);
    const float start = animal.Force();
    auto& scale = PartOf<ObjectScaleController>(cow);
    scale.SetScaleMultiplier(Vec3(2));
    EXPECT_EQ(animal.Force(), start);
    scale.SetScaleMultiplier(Vec3(3));
    // The force is taken from the scale before the change. Going from 2 to 3, it uses the length
    // of (2, 2, 2), about 3.46, times 5, or about 17.3 times the start force. That is also why the
    // first resize changed nothing.
    EXPECT_NEAR(animal.Force(), Length(Vec3(2)) * start * 5, 1);
}

TEST_F(AnimalsTest, ABirdHoversUprightOverTheGroundAndFallsWhereItsCastFindsNothing) {
    const ObjectController& bird = Spawn("bird", {0, 6});
    auto& flyer = PartOf<FlyingAnimalController>(bird);
    RunSteps(3);
    EXPECT_LT(bird.GetNode().Position().y, 6) << "nothing within its cast";

    // Low enough for the cast to find the ground. Two steps must bring the tilted bird upright and
    // to its hover height, which equals the length of the cast.
    bird.GetNode().SetPosition({0, 1.5f});
    bird.GetNode().SetRotation(30);
    RunSteps(2);
    EXPECT_NEAR(bird.GetNode().Position().y, flyer._groundCheckDistance, 0.05f);
    EXPECT_NEAR(bird.GetNode().Rotation(), 0, 0.01f);
    // The fall so far must be gone: the hovering bird's velocity is cleared, and no more than one
    // step of gravity may remain.
    EXPECT_GT(BodyOf(bird).Velocity().y, -Time::FixedStep() * 10) << "only the last step's gravity";

    flyer.PlayAnimation(Animations::Walk);
    RunFor(2);
    EXPECT_GT(BodyOf(bird).Velocity().x, 0.5f);
    EXPECT_NEAR(bird.GetNode().Position().y, flyer._groundCheckDistance, 0.05f);
    flyer.PlayAnimation(Animations::Idle);
    EXPECT_EQ(flyer.CurrentAnimation(), Animations::Idle);
    EXPECT_EQ(flyer._spriteRenderer->Sprite(), flyer._flySprites.front());
}

// The third picture is set first so that the change back to the first one shows. Idle resets the
// sprite, but the animation stays None because the bird never flew.
TEST_F(AnimalsTest, ABirdToldToStopBeforeItEverFlewStaysAsItWas) {
    const ObjectController& bird = Spawn("bird", {0, 2});
    auto& flyer = PartOf<FlyingAnimalController>(bird);
    flyer._spriteRenderer->SetSprite(flyer._flySprites.at(2));
    flyer.PlayAnimation(Animations::Idle);
    EXPECT_EQ(flyer.CurrentAnimation(), Animations::None);
    EXPECT_EQ(flyer._spriteRenderer->Sprite(), flyer._flySprites.front());
}

}  // namespace
}  // namespace plonx

namespace plonx {
namespace {

// The chicken is also a weapon that a ragdoll can hold. Its animation is checked to be None first,
// so the later Walk must come from being taken.
TEST_F(AnimalsTest, AChickenThatACharacterTakesInHandWalks) {
    const ObjectController& person = Spawn("human_ragdoll", {0, 1});
    RunFor(0.5f);
    const ObjectController& chicken = Spawn("chicken", {1, 0.3f});
    RunFor(0.3f);
    const auto& animal = PartOf<AnimalController>(chicken);
    ASSERT_EQ(animal.CurrentAnimation(), Animations::None);
    ASSERT_TRUE(PartOf<RagdollEquipmentController>(person).TryTakeWeapon(&PartOf<RagdollWeapon>(chicken)));
    RunFrames(2);
    EXPECT_EQ(animal.CurrentAnimation(), Animations::Walk);
}

}  // namespace
}  // namespace plonx
