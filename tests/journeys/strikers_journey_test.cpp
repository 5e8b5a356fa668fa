/*
 * Arms characters with a flamethrower or a hammer, or flings a hammer by finger, and checks what
 * the weapon does to a crate, to its holder and to itself. The target crate is frozen so that it
 * stays in the weapon's way. For the hammers, FreezeCrateAt also listens to the crate's damage and
 * fills _blows in the order of the blows, and answers the share by which a test multiplies the raw
 * damage to know what to expect.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "game/content/weapons/flamethrower.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class StrikersJourney : public CharacterJourney {
protected:
    /// Taps the object, and a function of its menu.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
        Choose(EmptySky);
    }

    /// A finger carries the item onto the character's chest and lets it go there; the window that then opens is closed.
    void TakeUp(const ObjectController& item, const RagdollController& ragdoll) {
        Game.Down(0, PointOn(item));
        Game.Slide(0, PointOnBone(ragdoll), 0.6f);
        // The finger rests before it lifts, so the item is let go at rest on the chest and not
        // flung past it.
        Game.Wait(0.4f);
        Game.Up(0);
        Game.Wait(1.2f);
        Choose("Done");
    }

    /// Places a crate in a pause and freezes it there, and notes each blow that it takes. Answers what it takes of a
    /// cut, as it reports its damage.
    float FreezeCrateAt(Vec2 point) {
        // The toggle flips the pause, so the game must be running when this is called; called in a
        // pause, it would run while the crate is placed and stand still afterwards.
        Game.Tap("StartStopToggle");
        ObjectController& crate = Hud.DragOut("Crate", point);
        Use("Freeze", crate);
        Game.Tap("StartStopToggle");
        PartOf<ObjectHealthController>(crate).OnDamaged.Subscribe(
            crate, [this](Vec2, float damage) { _blows.push_back(damage); });
        // A share of 0.5 would make a cut of 100 arrive in _blows as 50.
        return PartOf<ObjectHealthController>(crate).VulnerabilitiesContainer->Model.GetVulnerability(DamageType::Cut);
    }

    /// A finger carries the holder at a walk, weapon first, to the right.
    void SwingInto(const RagdollController& holder) {
        const Vec2 chest = BoneOf(holder).Position();
        Game.Down(0, Game.ToScreen(chest));
        // 1.5 units in 0.3 seconds is 5 units a second. The tests put the crate 1.2 to the right
        // of the hammer's head, so the slide is long enough to bring the two together.
        Game.Slide(0, Game.ToScreen(chest + Vec2(1.5f, 0)), 0.3f);
        Game.Up(0);
    }

    static Vec2 FlameMiddle(const Flamethrower& flame) {
        // Halfway from the zone's position to its local point (0.5, 0), so the result turns and
        // moves with the weapon.
        const Node& zone = *flame._shotableZone;
        return zone.Position() + zone.TransformVector({0.5f, 0}) * 0.5f;
    }

    std::vector<float> _blows;
};

TEST_F(StrikersJourney, AHeldFlamethrowerBurnsWhileFireIsHeldAndABitLongerAndSetsACrateInItAlight) {
    const RagdollController& holder = Stand(-2);
    auto& flame = PartOf<Flamethrower>(Arm(holder, "flamethrower"));
    const float delay = flame.CurrentInitializationModel()->deactivateDelay;
    EXPECT_FALSE(flame.IsBurning());

    Game.KeyDown(Key::Space);
    Game.Wait(0.5f);
    EXPECT_TRUE(flame.IsBurning());
    EXPECT_TRUE(flame._shotableZone->IsActiveSelf());
    EXPECT_FLOAT_EQ(flame._shotableZone->LocalScale().x, flame.CurrentInitializationModel()->maxRange)
        << "stretched out";
    // Taken while the zone is stretched out; the crate is dropped there with the key still held,
    // and freezing keeps it in the flame until it catches.
    const Vec2 reach = FlameMiddle(flame);
    ObjectController& crate = Hud.DragOut("Crate", reach);
    Use("Freeze", crate);
    const auto& heat = PartOf<ObjectTemperatureController>(crate);
    Game.WaitUntil([&] { return heat.IsBurning(); }, 10);

    Game.KeyUp(Key::Space);
    // The two waits straddle the delay: with a delay of 0.4, the flame is checked at 0.2 and at
    // 0.5 seconds after the key goes up.
    Game.Wait(delay * 0.5f);
    EXPECT_TRUE(flame.IsBurning()) << "a moment longer";
    Game.Wait(delay * 0.5f + 0.1f);
    EXPECT_FALSE(flame.IsBurning());
    EXPECT_FALSE(flame._shotableZone->IsActiveSelf());
    Game.Wait(1);
    EXPECT_FLOAT_EQ(flame._shotableZone->LocalScale().x, flame.CurrentInitializationModel()->minRange) << "shrunk back";
}

TEST_F(StrikersJourney, AFlamethrowerDippedIntoWaterGoesOutAtOnceAndBurnsAgainOnceItIsOut) {
    Shortcuts.Open("lagoon");
    const RagdollController& holder = Stand(-2);
    auto& flame = PartOf<Flamethrower>(Arm(holder, "flamethrower"));
    Game.KeyDown(Key::Space);
    Game.Wait(0.3f);
    ASSERT_TRUE(flame.IsBurning());

    // A finger carries the holder over the lagoon and down into it, and back out.
    Game.Down(0, PointOnBone(holder));
    Game.Slide(0, Game.ToScreen({6, 1.5f}), 0.4f);
    Game.Slide(0, Game.ToScreen({6, -1}), 0.3f);
    Game.WaitUntil([&] { return flame.WaterCount() > 0; }, 2);
    // There is no wait between the first touch of water and this check: water must not grant the
    // delay that letting go of the key does.
    EXPECT_FALSE(flame.IsBurning()) << "out at once";
    Game.Wait(0.5f);
    EXPECT_FALSE(flame.IsBurning()) << "fire held under water";
    Game.Slide(0, Game.ToScreen({6, 2}), 0.3f);
    // Space has been held since before the dip, so the flame comes back through the water count
    // falling to 0 and not through a new press.
    Game.WaitUntil([&] { return flame.WaterCount() == 0; }, 2);
    Game.Wait(0.2f);
    EXPECT_TRUE(flame.IsBurning()) << "out of the water, it burns again";
    Game.Up(0);
    Game.KeyUp(Key::Space);
}

TEST_F(StrikersJourney, AHeldHammerSwungIntoACrateStrikesLightlyAndSparesItsHolder) {
    const RagdollController& holder = Stand(-2);
    ObjectController& hammer = *Arm(holder, "hammer").GetNode().GetComponentInParent<ObjectController>();
    const auto& flash = *hammer.GetNode().GetComponentInChildren<ParticleSystem>(Inactive::Include);
    const Vec2 head = Ref(hammer.GetNode().Find("Head"))->Position();
    const float cutShare = FreezeCrateAt(head + Vec2(1.2f, 0));
    // Health and view are noted after the crate is in place, so that only the swing can account
    // for a change.
    const float holderHp = PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp;
    const Vec2 view = Camera::Main()->GetNode().Position();

    SwingInto(holder);
    ASSERT_FALSE(_blows.empty()) << "it struck";
    EXPECT_FLOAT_EQ(_blows[0], 100 * cutShare);
    EXPECT_GE(_blows.size(), 2u) << "and its blast hurt the crate too";
    EXPECT_TRUE(flash.IsPlaying()) << "the head flashes";
    EXPECT_NE(Camera::Main()->GetNode().Position(), view) << "the blast shakes the view";
    EXPECT_FLOAT_EQ(PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp, holderHp) << "spared";
}

TEST_F(StrikersJourney, AHammerDroppedAndPickedUpAgainStillStrikesLightlyAndSparesItsHolder) {
    RagdollController& holder = Stand(-2);
    const Ref hammer(Place("hammer", -3.5f));
    TakeUp(*hammer, holder);
    ASSERT_TRUE(hammer->GetNode().GetComponentInParent<RagdollController>()) << "held";
    // Another item taken up makes the holder drop the hammer, which it then takes up again.
    TakeUp(Place("pistol", -0.5f), holder);
    Game.Wait(1);
    ASSERT_FALSE(hammer->GetNode().GetComponentInParent<RagdollController>()) << "dropped";
    TakeUp(*hammer, holder);
    ASSERT_TRUE(hammer->GetNode().GetComponentInParent<RagdollController>()) << "held again";
    Game.Wait(0.6f);

    const Vec2 head = Ref(hammer->GetNode().Find("Head"))->Position();
    const float cutShare = FreezeCrateAt(head + Vec2(1.2f, 0));
    const float holderHp = PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp;

    SwingInto(holder);
    ASSERT_FALSE(_blows.empty()) << "it struck";
    EXPECT_FLOAT_EQ(_blows[0], 100 * cutShare);
    EXPECT_FLOAT_EQ(PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp, holderHp) << "spared";
}

TEST_F(StrikersJourney, ASmallHammerFlungByAFingerCutsAFrozenCrateWithSeventy) {
    const float cutShare = FreezeCrateAt({1.5f, 0.3f});
    ObjectController& hammer = Place("small_hammer", -3);
    // A quick throw along the ground, let go at about 25 units a second: a finger takes a body no faster.
    const Vec2 from = hammer.GetNode().Position() + Vec2(0, 0.15f);
    Game.Down(0, Game.ToScreen(from));
    // The finger moves at 35 units a second, faster than the body can follow, and stops at x 0.5,
    // short of the crate's centre at 1.5; the hammer flies the rest.
    Game.Slide(0, Game.ToScreen(from + Vec2(3.5f, 0)), 0.1f);
    const float thrown = Length(hammer.GetNode().RequireComponent<Body>().Velocity());
    Game.Up(0);
    EXPECT_GT(thrown, 20);
    Game.Wait(0.5f);
    // The strike may stand anywhere among the blows, but must match exactly: at a share of 0.5, a
    // blow of 35.
    EXPECT_TRUE(std::ranges::count(_blows, 70 * cutShare)) << "its strike";
}

}  // namespace
}  // namespace plonx
