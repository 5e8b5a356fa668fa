/*
 * Hangs a syringe in the air, activates it and checks what its dose does to a character, in some
 * tests also after a save and load. Pin joins Hang and CarryOntoNeedle, which bring syringe and
 * character together; pressing Activate then drives the plunger in, and the result is read from
 * the character's SyringsEffectController, its bones or its health. A load or a mutation puts a
 * new character in the old one's place, so tests look it up again and drop the earlier reference.
 */
#include "engine/render/lights/light.h"
#include "engine/storage/preferences.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/sprites/material_controller.h"
#include "game/ragdolls/syringes/base_syrings_effect.h"
#include "game/ragdolls/syringes/syring_effects.h"
#include "game/ragdolls/syringes/syringe_controller.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"
#include "harness/character_journey.h"
#include "support/settings_player.h"

namespace plonx {
namespace {

/// A dose that only counts the times that it is given.
struct CountedDose final : BaseSyringsEffect {
    int Given = 0;

    bool ApplyEffect(Collider&, RagdollController*, RagdollBalancerController*, RagdollHealthController*,
                     RagdollAnimationController*, SyringsEffectController*) override {
        ++Given;
        return true;
    }
};

class SyringesJourney : public CharacterJourney {
protected:
    /// Taps the object, and a function of its menu.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
        Choose(EmptySky);
    }

    /// Places a syringe in a pause and freezes it there, level, before playing on.
    SyringeController& Hang(Vec2 point, std::string_view item = "Firefly Syringe") {
        // The toggle flips the pause and is pressed twice, so call this with the game running. In
        // the pause the syringe does not fall before it is frozen.
        Game.Tap("StartStopToggle");
        ObjectController& syringe = Hud.DragOut(item, point);
        Use("Freeze", syringe);
        Game.Tap("StartStopToggle");
        return PartOf<SyringeController>(syringe);
    }

    void Activate(const SyringeController& syringe) {
        Use("Activate", *syringe.GetNode().GetComponentInParent<ObjectController>());
    }

    /// A finger carries the character onto the needle of a syringe hung to its left.
    void CarryOntoNeedle(const RagdollController& ragdoll) {
        const Vec2 chest = BoneOf(ragdoll).Position();
        Game.Down(0, Game.ToScreen(chest));
        Game.Slide(0, Game.ToScreen(chest - Vec2(0.3f, 0)), 0.3f);
        Game.Wait(0.2f);
        Game.Up(0);
        Game.Wait(0.2f);
    }

    /// Hangs a syringe beside the character and pins it in.
    SyringeController& Pin(RagdollController& ragdoll, std::string_view item) {
        // With the chest at x 2, the syringe hangs at 1.5 and the chest is carried to 1.7, leaving
        // 0.2 between them, near enough for the needle to reach in.
        SyringeController& syringe = Hang(BoneOf(ragdoll).Position() - Vec2(0.5f, 0), item);
        CarryOntoNeedle(ragdoll);
        // An ASSERT needs a function that returns nothing, so a miss is only noted here and the
        // test goes on with a syringe that is not pinned.
        EXPECT_TRUE(syringe.IsPinned());
        return syringe;
    }

    static RagdollHealthControllerPart& Part(const RagdollController& ragdoll, BoneType bone) {
        return BoneOf(ragdoll, bone).RequireComponent<RagdollHealthControllerPart>();
    }

    /// Fires a frozen pistol up at the forearm from just below it, a shot at a time, three times at least and until the
    /// forearm has no health.
    void ShootForearmToNothing(const RagdollController& ragdoll, BoneType bone) {
        ObjectController& gun = Spawn("pistol", {BoneOf(ragdoll).Position().x - 1, 1});
        gun.ObjectsPhysicsController->ChangeObjectFreezeState(true);
        const Node& forearm = BoneOf(ragdoll, bone);
        // Three shots are fired even at a forearm that has no health to begin with, as after a
        // load, for otherwise that case would test nothing. Thirty is the limit for a forearm that
        // will not give in.
        for (int shot = 0; shot < 30 && (shot < 3 || Part(ragdoll, bone).RuntimeModel()->CurrentHp > 0); ++shot) {
            Node& node = gun.GetNode();
            // The rotation comes first because it moves the muzzle. The gun is then shifted by the
            // gap between the muzzle and a point 0.1 short of the forearm along the line of fire,
            // anew for each shot, since the arm may have moved.
            node.SetRotation(100);
            node.SetPosition(node.Position() + forearm.Position() - DirectionOf(100) * 0.1f -
                             node.Find("Muzzle0")->Position());
            Game.PressKey(Key::Space);
            Game.Wait(0.3f);
        }
        ASSERT_LE(Part(ragdoll, bone).RuntimeModel()->CurrentHp, 0) << "shot to nothing";
        Game.Wait(0.5f);
    }
};

TEST_F(SyringesJourney, ASyringeHungLevelAndPinnedIntoACharacterGlowsItOnceActivated) {
    RagdollController& ragdoll = Stand(2);
    const Vec2 chest = BoneOf(ragdoll).Position();
    SyringeController& controller = Hang(chest - Vec2(0.5f, 0));
    ASSERT_FALSE(controller.IsPinned());

    // A finger carries the character onto the needle.
    Game.Down(0, Game.ToScreen(chest));
    Game.Slide(0, Game.ToScreen(chest - Vec2(0.3f, 0)), 0.3f);
    Game.Wait(0.2f);
    Game.Up(0);
    Game.Wait(0.2f);
    ASSERT_TRUE(controller.IsPinned());
    EXPECT_FALSE(PartOf<SyringsEffectController>(ragdoll)._fireflyEffect->IsEnabled());

    Activate(controller);
    Game.Wait(1);
    EXPECT_TRUE(PartOf<SyringsEffectController>(ragdoll)._fireflyEffect->IsEnabled());

    Shortcuts.Save("Firefly");
    Shortcuts.Load("Firefly");
    Game.RunFrames(2);
    EXPECT_TRUE(PartOf<SyringsEffectController>(Find<RagdollController>())._fireflyEffect->IsEnabled())
        << "it glows again after loading";
}

TEST_F(SyringesJourney, ASyringePumpedWithNothingPinnedSpraysEveryCharacterInFrontOfItsNeedle) {
    RagdollController& near = Stand(2);
    RagdollController& far = Stand(2.3f);
    const Vec2 chest = BoneOf(near).Position();
    // Hung 0.45 away, with nobody carried onto it, the needle stays clear of the near character,
    // while both characters, 0.3 apart, must be within its spray.
    SyringeController& controller = Hang(chest - Vec2(0.45f, 0));
    Game.Wait(0.2f);
    ASSERT_FALSE(controller.IsPinned());

    const float full = controller.Anchor();
    Activate(controller);
    Game.Wait(2);
    // The anchor falls as the plunger goes in: from 1, with a distance of 0.1, it must end below
    // 0.8.
    EXPECT_LT(controller.Anchor(), full - 2 * controller._distanceToapplyEffect) << "the plunger goes in";
    EXPECT_TRUE(PartOf<SyringsEffectController>(near)._fireflyEffect->IsEnabled());
    EXPECT_TRUE(PartOf<SyringsEffectController>(far)._fireflyEffect->IsEnabled());
}

TEST_F(SyringesJourney, APinnedSyringeBeingEmptiedDosesItsCharacterAtMostOnceASecond) {
    RagdollController& ragdoll = Stand(2);
    // A syringe whose dose counts its givings, and whose plunger goes in ten times as fast as the shipped ones, to
    // pump many times a second.
    Game.Tap("StartStopToggle");
    ObjectController& object = Spawn("syringe_firefly", BoneOf(ragdoll).Position() - Vec2(0.5f, 0));
    Node& root = object.GetNode();
    // Switched off during the exchange, the syringe does not run without a dose. The frame in
    // between lets the destroyed effect go before CountedDose comes, so that a single dose is
    // there when the root is switched on again.
    root.SetActive(false);
    root.GetComponentInChildren<BaseSyringsEffect>(Inactive::Include)->Destroy();
    Game.RunFrames(1);
    auto& dose = root.AddComponent<CountedDose>();
    root.SetActive(true);
    Use("Freeze", object);
    Game.Tap("StartStopToggle");
    auto& syringe = PartOf<SyringeController>(object);
    syringe._thirdfingerShootInputSpeed *= 10;
    CarryOntoNeedle(ragdoll);
    ASSERT_TRUE(syringe.IsPinned());

    const float full = syringe.Anchor();
    // Without the closing tap on the sky that Activate makes, the 2.3 seconds start right at the
    // press.
    Hud.Select(object);
    Hud.PressFunction("Activate");
    Game.Wait(2.3f);
    EXPECT_GT(full - syringe.Anchor(), 10 * syringe._distanceToapplyEffect) << "pumped many times";
    // A dose at once and one each second make three in 2.3 seconds, at 0, 1 and 2; a first dose
    // that comes late, say at 0.5, leaves two. More than ten pumps in that time show that the
    // clock sets the pace and not the plunger.
    EXPECT_GE(dose.Given, 2);
    EXPECT_LE(dose.Given, 3) << "once a second at most";
}

TEST_F(SyringesJourney, WithAutomaticInjectionTheNeedlesTouchAloneEmptiesTheSyringe) {
    SettingsPlayer settings(Game);
    settings.Open();
    settings.Choose("ControlEntry");
    Game.TurnWheel(-10, Game.PointOf("TwoFingers"));
    Game.Wait(0.5f);
    settings.Choose("AutoInject");
    settings.Close();
    // The setting has to be stored before the needle touches, as the touch is what starts the
    // syringe.
    ASSERT_TRUE(Preferences::GetInt("SyringsAutoInject") == 1);

    RagdollController& ragdoll = Stand(2);
    SyringeController& syringe = Pin(ragdoll, "Firefly Syringe");
    EXPECT_TRUE(syringe.IsActivated()) << "it empties by itself";
    Game.Wait(1);
    EXPECT_TRUE(PartOf<SyringsEffectController>(ragdoll)._fireflyEffect->IsEnabled());
}

TEST_F(SyringesJourney, MutationTurnsTheCharacterIntoAnotherKindASecondLaterInItsPose) {
    RagdollController& ragdoll = Stand(2);
    const std::string kind = Ref(ragdoll)->DefaultInitializationModel()->Id;
    SyringeController& syringe = Pin(ragdoll, "Mutation Syringe");
    // A Ref turns false once its character is destroyed, which is how the change is noticed;
    // ragdoll itself must not be used after that.
    const Ref<RagdollController> before(ragdoll);
    Hud.Select(*syringe.GetNode().GetComponentInParent<ObjectController>());
    Hud.PressFunction("Activate");
    Game.Wait(0.8f);
    ASSERT_TRUE(before) << "not yet";
    // Taken at 0.8 seconds, shortly before the change is due, so that little movement lies between
    // the two poses.
    const Vec2 hipLate = BoneOf(*before, BoneType::HIP_MID).Position();
    const Vec2 headLate = BoneOf(*before, BoneType::HEAD_MID).Position();
    Game.Wait(0.5f);
    EXPECT_FALSE(before);
    auto* mutated = Scenes::Active().FindComponent<RagdollController>();
    ASSERT_TRUE(mutated);
    EXPECT_NE(mutated->DefaultInitializationModel()->Id, kind);
    EXPECT_LT(Distance(BoneOf(*mutated, BoneType::HIP_MID).Position(), hipLate), 0.3f) << "where it was";
    // Head minus hip leaves out where the body stands and compares only how it is held, since the
    // place is checked above.
    EXPECT_LT(Distance(BoneOf(*mutated, BoneType::HEAD_MID).Position() - BoneOf(*mutated, BoneType::HIP_MID).Position(),
                       headLate - hipLate),
              0.3f)
        << "in its pose";
}

TEST_F(SyringesJourney, ExploderKillsTheCharacterAndSwellsItsBonesOneByOneToASkeleton) {
    RagdollController& ragdoll = Stand(2);
    SyringeController& syringe = Pin(ragdoll, "Exploder Syringe");
    // Sizes are noted before the dose and keyed by node; the later counts read these same nodes,
    // so they must outlast the swelling.
    std::map<const Node*, Vec3> sizes;
    for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
        sizes[&bone->GetNode()] = bone->GetNode().LocalScale();
    }
    Hud.Select(*syringe.GetNode().GetComponentInParent<ObjectController>());
    Hud.PressFunction("Activate");
    Game.Wait(0.3f);
    EXPECT_TRUE(ragdoll.IsDead());
    const auto swollen = [&] {
        return std::ranges::count_if(sizes,
                                     [](const auto& entry) { return entry.first->LocalScale() != entry.second; });
    };
    Game.Wait(0.4f);
    // At 0.7 seconds some bones have changed and some have not: of 15, anything from 1 to 14 would
    // pass. By 4.2 seconds all must have.
    const auto early = swollen();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, std::ssize(sizes)) << "one by one";
    Game.Wait(3.5f);
    EXPECT_EQ(swollen(), std::ssize(sizes));
    // Each bone's skin is gone.
    for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
        const auto layers = bone->GetNode().GetComponentsInChildren<MaterialController>();
        // A bone without material layers passes as it is; otherwise one layer that hides
        // everything is enough.
        EXPECT_TRUE(layers.empty() || std::ranges::any_of(layers,
                                                          [](const MaterialController* layer) {
                                                              return layer->HideDistance() ==
                                                                     MaterialController::HideEverything;
                                                          }))
            << "down to the bone";
    }
}

TEST_F(SyringesJourney, AfterCalciumAForearmShotToNothingStaysOnAndTheCharacterLivesAlsoAfterLoading) {
    RagdollController& ragdoll = Stand(2);
    SyringeController& syringe = Pin(ragdoll, "Calcium Syringe");
    Activate(syringe);
    Game.Wait(1);
    ASSERT_TRUE(PartOf<SyringsEffectController>(ragdoll).IsCalsiumEnabled());
    // Armed, it holds the forearm up, the first thing in a shot's way from below.
    Arm(ragdoll);
    ShootForearmToNothing(ragdoll, BoneType::FOREARM_FRONT);
    EXPECT_FALSE(Part(ragdoll, BoneType::FOREARM_FRONT).IsTornOff());
    EXPECT_FALSE(ragdoll.IsDead());

    Shortcuts.Save("Calcium");
    Shortcuts.Load("Calcium");
    Game.RunFrames(2);
    RagdollController& loaded = Find<RagdollController>();
    // Both halves of the state must come through the save: the calcium, checked here, and the
    // spent forearm, which is then shot at again.
    ASSERT_TRUE(PartOf<SyringsEffectController>(loaded).IsCalsiumEnabled());
    // The forearm came back with no health: shots at it still leave it on.
    ShootForearmToNothing(loaded, BoneType::FOREARM_FRONT);
    EXPECT_FALSE(Part(loaded, BoneType::FOREARM_FRONT).IsTornOff());
    EXPECT_FALSE(loaded.IsDead());
}

}  // namespace
}  // namespace plonx
