/*
 * Checks syringes, flasks and the effects they carry on ragdolls in a simulated world. Delivery is
 * tested with two objects defined in SetUp, whose effect only writes down whom it reached, so
 * doses can be counted without changing the target. The real effects need no syringe: MakeEffect
 * builds one on a node of its own and Give applies it straight to the collider of a bone. The
 * tests then step the world and read health, animation, sprites and bone sizes, so the lengths of
 * their runs are tied to the durations of the effects.
 */
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/living/ragdoll_animations.h"
#include "authored/catalogue/weapons/syringes.h"
#include "engine/core/time.h"
#include "engine/physics/joints/slider_joint.h"
#include "engine/render/lights/light.h"
#include "engine/render/particles/particle_system.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/ragdolls/sprites/material_controller.h"
#include "game/ragdolls/syringes/potion_controller.h"
#include "game/ragdolls/syringes/syring_effects.h"
#include "game/ragdolls/syringes/syringe_controller.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;

/// Whom an effect has reached. It outlives a flask.
struct Reach {
    std::vector<Ref<RagdollController>> Reached;

    // Counts how often this ragdoll was reached, not whether it was: a ragdoll is added again at
    // each application.
    long Count(const RagdollController& ragdoll) const { return std::ranges::count(Reached, Ref(ragdoll)); }
};

/// Notes whom it reaches, and does nothing else.
class CountingEffect final : public BaseSyringsEffect {
public:
    std::shared_ptr<Reach> Reached = std::make_shared<Reach>();

    bool ApplyEffect(Collider& /*collider*/, RagdollController* ragdoll, RagdollBalancerController* /*balancer*/,
                     RagdollHealthController* /*health*/, RagdollAnimationController* /*animation*/,
                     SyringsEffectController* /*effects*/) override {
        Reached->Reached.emplace_back(ragdoll);
        return true;
    }
};

class SyringesTest : public RagdollWorld {
protected:
    void SetUp() override {
        RagdollWorld::SetUp();
        // The list names the kinds that the dose supports. The skeleton is left out, and the spray
        // test relies on that. Both Build functions below copy the dose, because they run after
        // SetUp has returned and its local is gone.
        const Dose counting{
            colors::White,
            [](const ObjectBuilder& object) -> BaseSyringsEffect& { return object.Add<CountingEffect>(); },
            {CatalogueEntry("human_ragdoll"), CatalogueEntry("alien_ragdoll")}};
        Define({.Id = "counting_syringe", .Picture = "syringes/syringe_regen", .Build = [counting](ObjectBuilder& it) {
                    IsSyringe(it, counting);
                }});
        Define({.Id = "counting_flask", .Picture = "syringes/flask_regen", .Build = [counting](ObjectBuilder& it) {
                    IsFlask(it, counting);
                }});
    }

    /// Level, with the tip of its needle just there.
    SyringeController& SyringeAt(Vec2 tip, const std::string& id = "counting_syringe") {
        // Distance from the origin of the syringe to its needle tip. For a tip at (-0.4, 0.5) the
        // syringe is spawned at (-0.565, 0.5).
        constexpr float NeedleTip = 0.165f;
        return PartOf<SyringeController>(Spawn(id, tip - Vec2(NeedleTip, 0)));
    }
    // The reference lasts no longer than the effect that owns it, unless someone else shares the
    // Reach. Tests whose flask is destroyed therefore take the shared pointer instead.
    static const Reach& EffectOf(const Component& part) { return *PartOf<CountingEffect>(part).Reached; }

    template <class Effect>
    Effect& MakeEffect() {
        // The effect sits on a root of its own, so it does not go away with the ragdoll it is
        // given to. Its services are injected before it is handed out.
        auto& effect = GetScene().AddRoot(std::string(TypeName<Effect>())).AddComponent<Effect>();
        GetScene().Services().Inject(effect);
        return effect;
    }
    static void Give(BaseSyringsEffect& effect, const RagdollController& ragdoll, BoneType bone = CHEST_MID) {
        ApplySyringeEffect(effect, BoneOf(ragdoll, bone).RequireComponent<Collider>());
    }
    static SyringsEffectController& EffectsOf(const RagdollController& ragdoll) {
        return PartOf<SyringsEffectController>(ragdoll);
    }
    static bool IsDead(const RagdollController& ragdoll) { return PartOf<RagdollHealthController>(ragdoll).IsDead(); }
};

TEST_F(SyringesTest, APinnedSyringeGivesItsTargetADoseAtMostOnceASecond) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFor(0.5f);
    // The tip starts 0.02 left of the middle of the chest, so two steps are enough to pin it.
    // Without the pin the syringe would spray, and the count would say nothing about the limit for
    // injected doses.
    SyringeController& syringe = SyringeAt(BoneOf(ragdoll, CHEST_MID).Position() + Vec2(-0.02f, 0));
    syringe._thirdfingerShootInputSpeed = 0.1f;
    RunSteps(2);
    ASSERT_TRUE(syringe.IsPinned());

    syringe.ChangeActivatedState(true);
    EXPECT_TRUE(syringe.IsActivated());
    RunFor(2.5f);
    // Twelve doses were pumped in that time.
    const long doses = EffectOf(syringe).Count(ragdoll);
    // At one dose a second, 2.5 seconds give doses at about 0, 1 and 2 seconds, which makes three.
    // One either way is allowed for where the steps fall.
    EXPECT_GE(doses, 2);
    EXPECT_LE(doses, 4);
}

TEST_F(SyringesTest, AnUnpinnedSyringeSpraysEveryoneInFrontOfItsNeedleAtEachStepOfThePlunger) {
    SyringeController& syringe = SyringeAt({-0.4f, 0.5f});
    // A static body keeps the needle at its height while the ragdolls settle and while the plunger
    // moves.
    syringe.GetNode().RequireComponent<Body>().SetType(BodyType::Static);
    RagdollController& near = SpawnRagdoll({-0.2f, HipHeight});
    RagdollController& far = SpawnRagdoll({0.05f, HipHeight}, "alien_ragdoll");
    RagdollController& unsupported = SpawnRagdoll({0.15f, HipHeight}, "skeleton_ragdoll");
    RunFor(0.3f);
    ASSERT_FALSE(syringe.IsPinned());

    // Emptied by its activation, quickly.
    const float full = syringe.Anchor();
    syringe._thirdfingerShootInputSpeed = 0.6f;
    syringe.ChangeActivatedState(true);
    RunFor(1);
    ASSERT_FALSE(syringe.IsActivated());
    ASSERT_EQ(syringe.Anchor(), 0);
    // The number of whole steps that the plunger passes between full and zero; the cast drops a
    // partial last one. At least ten are demanded so that the lower bounds below mean something.
    const auto steps = static_cast<long>(full / syringe._distanceToapplyEffect);
    ASSERT_GE(steps, 10);
    const Reach& effect = EffectOf(syringe);
    EXPECT_GE(effect.Count(near), steps);
    EXPECT_GE(effect.Count(far), steps);
    EXPECT_EQ(effect.Count(unsupported), 0);
}

TEST_F(SyringesTest, ASyringeLyingOnTheGroundSquirtsNoDropIntoIt) {
    SyringeController& syringe = SyringeAt({0, 0.2f});
    RunFor(0.5f);
    const ParticleSystem& drops = *syringe._particleSystem;
    // Starts above the ground, so only a drop can bring it down. With no drops it would stay at 1
    // and pass, which is why seen is checked too.
    float lowest = 1;
    int seen = 0;
    for (int squirt = 0; squirt < 3; ++squirt) {
        syringe.TryApplyEffect();
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            for (const Particle& drop : drops.Particles()) {
                lowest = std::min(lowest, drop.Position.y);
                // Adds up drops over frames: one drop that lives for 30 frames counts 30 times.
                // Only zero or not zero matters.
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(lowest, -0.01f);
}

TEST_F(SyringesTest, WithAutoInjectTheNeedleAloneStartsIt) {
    for (const bool autoInject : {false, true}) {
        PlayerPrefsExtensions::SetBool("SyringsAutoInject", autoInject);
        // Both ragdolls stay in the same world, so the second stands at x = 3, clear of the first.
        // The setting is written before the syringe is spawned and touches anything.
        RagdollController& ragdoll = SpawnRagdoll({autoInject ? 3.0f : 0.0f, HipHeight});
        RunFor(0.5f);
        SyringeController& syringe = SyringeAt(BoneOf(ragdoll, CHEST_MID).Position() + Vec2(-0.02f, 0));
        RunSteps(2);
        ASSERT_TRUE(syringe.IsPinned());
        EXPECT_EQ(syringe.IsActivated(), autoInject);
    }
}

TEST_F(SyringesTest, AFlaskReachesOnlyTheFirstItTouchesUnlessItBreaks) {
    RagdollController& first = SpawnRagdoll({0, HipHeight});
    RagdollController& second = SpawnRagdoll({0.12f, HipHeight});
    RunFor(0.5f);
    const Ref<ObjectController> thrown = Spawn("counting_flask", BoneOf(first, HEAD_MID).Position() + Vec2(-0.3f, 0));
    // Taken while the flask still exists. The flask is gone by the time the counts are read, and
    // this pointer keeps them alive.
    const std::shared_ptr<Reach> effect = PartOf<CountingEffect>(*thrown).Reached;
    // At speed 3 the gap of 0.3 to the head takes about a tenth of a second, so the half second
    // that follows covers the hit and the removal of the flask.
    thrown->GetNode().RequireComponent<Body>().SetVelocity({3, 0});
    RunFor(0.5f);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(effect->Count(first), 1);
    EXPECT_EQ(effect->Count(second), 0);

    // x = 0.06 is halfway between the two ragdolls at 0 and 0.12. This flask has a Reach of its
    // own, so its counts start from zero.
    ObjectController& broken = Spawn("counting_flask", {0.06f, 1.6f});
    const std::shared_ptr<Reach> burst = PartOf<CountingEffect>(broken).Reached;
    RunSteps();
    broken.GetNode().RequireComponent<AbstractHealthController>().ForceDestroy({});
    RunFrames();
    EXPECT_EQ(burst->Count(first), 1);
    EXPECT_EQ(burst->Count(second), 1);
}

TEST_F(SyringesTest, AcidKillsAndDissolvesEvenWhenTimeIsSlowOrStopped) {
    for (const float scale : {1.0f, 0.1f}) {
        Time::SetScale(scale);
        // The ragdolls stand at x = 10 and x = 1, so the second does not meet the remains of the
        // first.
        RagdollController& ragdoll = SpawnRagdoll({scale * 10, HipHeight});
        RunFrames();
        Give(MakeEffect<AcidPotionEffect>(), ragdoll);
        // Counted in frames, so that both scales get the same 120. At 0.1 the game clock covers
        // only a tenth of the way, and a dissolve driven by it would lag behind.
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
        }
        EXPECT_TRUE(IsDead(ragdoll)) << scale;
        const auto& skin = LayerOf(ragdoll, THIGH_FRONT, RagdollBonePartType::Skin).GetNode();
        EXPECT_EQ(skin.RequireComponent<MaterialController>().HideDistance(), MaterialController::HideEverything);
        // The scale is global and would slow down whatever runs next. The checks above are
        // EXPECTs, so a failed one still reaches this line.
        Time::SetScale(1);
    }
}

TEST_F(SyringesTest, AcidLeavesAnIndestructibleRagdollAlone) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    // Must come before the dose, since the acid acts on the state that it finds.
    PartOf<RagdollHealthController>(ragdoll).ChangeIsDestructibleState(false);
    Give(MakeEffect<AcidPotionEffect>(), ragdoll);
    RunFor(1.5f);
    EXPECT_FALSE(IsDead(ragdoll));
    EXPECT_EQ(PartOf<MaterialController>(ragdoll).HideDistance(), 0);
}

TEST_F(SyringesTest, RegenAfterExploderGivesBackTheSizesOfAMirroredRagdoll) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    PartOf<RagdollFlipper>(ragdoll).Flip();
    RunFor(0.2f);
    Give(MakeEffect<ExploderSyringEffect>(), ragdoll);
    EXPECT_TRUE(IsDead(ragdoll));
    RunFor(3.5f);
    const auto& layer = LayerOf(ragdoll, SHIN_BACK, RagdollBonePartType::Skin).GetNode();
    EXPECT_EQ(layer.RequireComponent<MaterialController>().HideDistance(), MaterialController::HideEverything);
    // Proves that the explosion changed the height of at least one bone. Otherwise the check for a
    // scale of 1 after regeneration would pass without anything having been restored.
    EXPECT_TRUE(std::ranges::any_of(ragdoll._balancerRoot->BoneControllers(), [](const auto& bone) {
        return std::abs(std::abs(bone.second->GetNode().LocalScale().y) - 1) > 0.01f;
    }));

    // Set by hand between the two effects, to show that regeneration heals without clearing
    // calcium.
    EffectsOf(ragdoll).SetIsCalsiumEnabled(true);
    Give(MakeEffect<RegenSyringEffect>(), ragdoll);
    EXPECT_FALSE(IsDead(ragdoll));
    EXPECT_TRUE(EffectsOf(ragdoll).IsCalsiumEnabled());
    EXPECT_EQ(layer.RequireComponent<MaterialController>().HideDistance(), 0);
    // Mirroring shows as a negative x scale of the hip, and it has to survive. That is why the
    // loop compares x by its size only, so -1 passes, while y must be exactly +1.
    EXPECT_LT(BoneOf(ragdoll, HIP_MID).LocalScale().x, 0);
    for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
        const Vec3 scale = bone->GetNode().LocalScale();
        EXPECT_FLOAT_EQ(std::abs(scale.x), 1) << NameOf(type);
        EXPECT_FLOAT_EQ(scale.y, 1) << NameOf(type);
    }
}

TEST_F(SyringesTest, AfterCalciumALimbShotToNothingStaysOnAndTheRagdollLivesAlsoAfterLoading) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    Give(MakeEffect<CalciumSyringEffect>(), ragdoll);
    // Hits until the bone reports itself dead, so the test does not depend on how much health a
    // forearm has. The frames after it give a tear the chance to happen.
    while (!HealthOf(ragdoll, FOREARM_FRONT).RuntimeModel()->IsDead) {
        Hit(ragdoll, FOREARM_FRONT, 20);
    }
    RunFrames();
    EXPECT_TRUE(HealthOf(ragdoll, FOREARM_FRONT).RuntimeModel()->IsDead);
    EXPECT_FALSE(HealthOf(ragdoll, FOREARM_FRONT).IsTornOff());
    EXPECT_FALSE(IsDead(ragdoll));

    RagdollController& loaded = Reload();
    RunFrames(2);
    EXPECT_TRUE(EffectsOf(loaded).IsCalsiumEnabled());
    EXPECT_FALSE(HealthOf(loaded, FOREARM_FRONT).IsTornOff());
    EXPECT_FALSE(IsDead(loaded));
}

TEST_F(SyringesTest, FireflyGlowsAtOnceAndAfterLoading) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    Give(MakeEffect<FireflySyringEffect>(), ragdoll);
    EXPECT_TRUE(EffectsOf(ragdoll)._fireflyEffect->IsEnabled());
    RagdollController& loaded = Reload();
    RunFrames();
    EXPECT_TRUE(EffectsOf(loaded)._fireflyEffect->IsEnabled());
    // A ragdoll that was never given the effect shows that the glow is off by default, so the
    // loaded one must have got it from the save.
    EXPECT_FALSE(EffectsOf(SpawnRagdoll({3, HipHeight}))._fireflyEffect->IsEnabled());
}

TEST_F(SyringesTest, MutationTurnsARagdollIntoAnotherKindASecondLaterWhereItWas) {
    RagdollController& ragdoll = SpawnRagdoll({1, HipHeight});
    const Ref<RagdollController> original = ragdoll;
    RunFor(0.5f);
    auto& mutation = MakeEffect<MutationSyringEffect>();
    // The target is a human, so of these two only the alien is another kind, and the outcome does
    // not depend on a random pick.
    mutation._possibleRagdolls = {CatalogueEntry("human_ragdoll"), CatalogueEntry("alien_ragdoll")};
    // Noted now, because the ragdoll no longer exists when the place of the mutant is compared
    // with it.
    const Vec2 hip = BoneOf(ragdoll, HIP_MID).Position();
    Give(mutation, ragdoll);
    // The change is due after one second. The two looks are at 0.9 and 1.1 seconds, one on either
    // side of it.
    RunFor(0.9f);
    ASSERT_EQ(mutation.SpawnedController(), nullptr);
    RunFor(0.2f);
    RagdollController* mutant = mutation.SpawnedController();
    ASSERT_NE(mutant, nullptr);
    EXPECT_EQ(mutant->CurrentInitializationModel()->Id, "alien_ragdoll");
    EXPECT_LT(Distance(BoneOf(*mutant, HIP_MID).Position(), hip), 0.05f);
    EXPECT_FALSE(original);

    // A second dose to the mutant must leave the same object in place, even after more than the
    // time that the first change took.
    Give(mutation, *mutant);
    RunFor(1.5f);
    EXPECT_EQ(mutation.SpawnedController(), mutant);
}

TEST_F(SyringesTest, ADanceAndASleepPlayEachTurnForItsTimeAndThenWhatPlayedBefore) {
    using enum RagdollAnimationId;
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    auto& animation = PartOf<RagdollAnimationController>(ragdoll);
    const RagdollAnimationPtr idle = animation.CurrentAnimationContainer();
    const std::vector<RagdollAnimationPtr> dances{RagdollAnimation(Dance), RagdollAnimation(Wave),
                                                  RagdollAnimation(Sit)};

    auto& dance = MakeEffect<AnimatriksSyringEffect>();
    dance._possibleAnimations = dances;
    // Two turns of one second: the first runs from 0 to 1 and the second from 1 to 2. The looks
    // come at once, at 1.1 and at 2.1, when the animation noted as idle must be back.
    dance._animationsCount = 2;
    dance._animationDuration = 1;
    auto& sleep = MakeEffect<TranquilizerSyringEffect>();
    sleep._layRagdollAnimationContainer = RagdollAnimation(Lie);
    sleep._tranquilizeDuration = 1;

    Give(dance, ragdoll);
    const RagdollAnimationPtr first = animation.CurrentAnimationContainer();
    RunFor(1.1f);
    const RagdollAnimationPtr second = animation.CurrentAnimationContainer();
    EXPECT_NE(first, second);
    EXPECT_NE(std::ranges::find(dances, first), dances.end());
    EXPECT_NE(std::ranges::find(dances, second), dances.end());
    RunFor(1);
    EXPECT_EQ(animation.CurrentAnimationContainer(), idle);

    Give(sleep, ragdoll);
    EXPECT_EQ(animation.CurrentAnimationContainer(), sleep._layRagdollAnimationContainer);
    RunFor(1.1f);
    EXPECT_EQ(animation.CurrentAnimationContainer(), idle);
}

TEST_F(SyringesTest, ANewEffectStopsTheOneBefore) {
    RagdollController& ragdoll = SpawnRagdoll();
    RunFrames();
    auto& animation = PartOf<RagdollAnimationController>(ragdoll);
    const RagdollAnimationPtr idle = animation.CurrentAnimationContainer();
    auto& sleep = MakeEffect<TranquilizerSyringEffect>();
    sleep._layRagdollAnimationContainer = RagdollAnimation(RagdollAnimationId::Lie);
    sleep._tranquilizeDuration = 1;
    Give(sleep, ragdoll);
    EXPECT_EQ(animation.CurrentAnimationContainer(), sleep._layRagdollAnimationContainer);
    // Given while the sleep still has its second to run. The sleep would have brought back the
    // idle animation at its end; once stopped, it leaves the ragdoll lying.
    Give(MakeEffect<FireflySyringEffect>(), ragdoll);
    RunFor(1.5f);
    EXPECT_EQ(animation.CurrentAnimationContainer(), sleep._layRagdollAnimationContainer);
    // Rules out that lying and idle are the same animation, in which case the line above would
    // prove nothing.
    EXPECT_NE(animation.CurrentAnimationContainer(), idle);
}

TEST_F(SyringesTest, AFlippedHalfEmptySyringeKeepsItsLevelAndPumpsOn) {
    SyringeController& syringe = SyringeAt({0, 2});
    syringe.GetNode().RequireComponent<Body>().SetType(BodyType::Static);
    syringe._thirdfingerShootInputSpeed = 0.04f;
    RunFrames();
    // The plunger sits at minus the anchor in the space of its parent. Being local, the value is
    // expected to be the same before and after the flip.
    const auto plungerX = [&syringe] { return syringe._movablePart->GetNode().LocalPosition().x; };
    const float full = syringe.Anchor();
    for (int frame = 0; frame < 60 * 7; ++frame) {
        // Asked for again on each frame, as the plunger is to move on through the whole loop.
        syringe.TryStartShot();
        RunFrames();
    }
    const float half = syringe.Anchor();
    ASSERT_LT(half, full * 0.75f);
    EXPECT_NEAR(plungerX(), -half, 0.01f);

    PartOf<AbstractObjectFlipper>(syringe).Flip();
    RunFor(0.5f);
    EXPECT_NEAR(syringe.Anchor(), half, 0.01f);
    EXPECT_NEAR(plungerX(), -half, 0.01f);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        syringe.TryStartShot();
        RunFrames();
    }
    // Pumping must go on from the kept level. A plunger that stuck after the flip would leave the
    // anchor near half.
    EXPECT_LT(syringe.Anchor(), half - 0.04f);
    EXPECT_NEAR(plungerX(), -syringe.Anchor(), 0.01f);
}

}  // namespace
}  // namespace plonx
