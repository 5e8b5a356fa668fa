/*
 * Kills objects and checks what their death sets off: pushes, explosions, changed sprites, chips,
 * and pieces that become tracked objects. Most tests build a box with health, let its effects
 * start while time stands still, then force its death and read the result. Debris is found through
 * the object tracker and explosions through a recording service, so both can be counted without
 * watching the scene. Several tests add a save, a load or a rewind, because a wreck must keep its
 * look without repeating its effects.
 */
#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/catalogue.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/explosions/explosion_data.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/destruction/add_random_force_to_pieces_on_destroy.h"
#include "game/objects/destruction/change_sprite_on_destroy.h"
#include "game/objects/destruction/explosion_effect_on_destroy.h"
#include "game/objects/destruction/force_on_destroy.h"
#include "game/objects/destruction/particle_on_damage.h"
#include "game/objects/destruction/release_object_over_time.h"
#include "game/objects/destruction/releases_pieces_on_destroy.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/saves/models/model_provider.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using enum DamageType;

class DestructionTest : public ObjectWorld {
protected:
    /// A box with health and what `build` adds, whose effects have started. Time stands still.
    ObjectController& SpawnMortal(std::function<void(ObjectBuilder&)> build, Vec2 position = {0, 5}) {
        Time::SetScale(0);
        ObjectController& box = SpawnBox(position, [build](ObjectBuilder& built) {
            HasHealth(built, 100, toughness::Soft);
            build(built);
        });
        RunFrames();
        return box;
    }

    // Without an explicit cause the death counts as a shot with no collision attached.
    static void Kill(const ObjectController& object, const DeathData& death = {Shoot}) {
        PartOf<ObjectHealthController>(object).ForceDestroy(death);
    }

    // Pieces come back in the tracker's order, which some tests index into. They are held as Refs,
    // since they may be destroyed while the list is still in use.
    std::vector<Ref<ObjectController>> Debris() const {
        std::vector<Ref<ObjectController>> pieces;
        Tracker().ForEachTrackedObject([&](const TrackedObjectData& entry) {
            if (entry.ObjectType == ObjectType::ObjectPart) {
                pieces.emplace_back(entry.SceneObject->GetComponent<ObjectController>());
            }
        });
        return pieces;
    }

    // Requests add up over the whole test, so a count of 1 after a load means that nothing
    // exploded again.
    const std::vector<ExplosionData>& Explosions() const { return Service<RecordedExplosions>().Requests; }
};

TEST_F(DestructionTest, AnEffectActsForItsCausesAndForCrashesWithinItsGate) {
    const auto crash = [](float speed) { return Collision{.RelativeVelocity = {speed, 0}}; };
    const struct {
        DeathData Death;
        // The speed gate of 10 to 20 includes both ends and concerns falls that carry a collision:
        // a fall without one acts, and a shot at speed 1 is not held back. Burned and Eaten do not
        // trigger the push at all.
        bool Acts;
    } cases[] = {
        {{Cut}, true},
        {{Burned}, false},
        {{Eaten}, false},
        {{Fall}, true},
        {{Fall, crash(9.9f)}, false},
        {{Fall, crash(10)}, true},
        {{Fall, crash(20)}, true},
        {{Fall, crash(21)}, false},
        {{Shoot, crash(1)}, true},
    };
    for (const auto& [death, acts] : cases) {
        const ObjectController& box = SpawnMortal([](ObjectBuilder& built) {
            auto& kick = built.Add<ForceOnDestroy>();
            // The box is listed as its own piece, so the push can be read from its body.
            kick._picestoForce = {built.GetNode()};
            kick._force = {60, 0};
            kick._isLocal = true;
            kick._minMaxFallVelocity = {10, 20};
        });
        box.GetNode().SetRotation(90);
        Kill(box, death);
        // The force points along local x, which is world y after the 90 degree turn. With time
        // stopped gravity adds nothing, so any speed here comes from the push.
        EXPECT_NEAR(PartOf<Body>(box).Velocity().y, acts ? 1 : 0, 0.03f) << static_cast<int>(death.Reason);
    }
}

TEST_F(DestructionTest, ARandomPushIsScaledAndItsSpinIsNot) {
    // The multiplier also sets the spawn position, 0 or 5, so the second box does not overlap the
    // first, which is still around.
    for (const float multiplier : {0.0f, 1.0f}) {
        const ObjectController& box = SpawnMortal(
            [multiplier](ObjectBuilder& built) {
                auto& toss = built.Add<AddRandomForceToPiecesOnDestroy>();
                // The null entry must be skipped rather than end the push.
                toss.Targets = {built.Get<ObjectsPhysicsController>(), nullptr};
                toss.ForceMultiplier = multiplier;
            },
            {multiplier * 5, 5});
        Kill(box);
        Time::SetScale(1);
        RunSteps(2);
        // Gravity acts along y, so x speed shows the push alone; spin is expected even at
        // multiplier 0.
        EXPECT_EQ(PartOf<Body>(box).Velocity().x != 0, multiplier != 0);
        EXPECT_NE(PartOf<Body>(box).AngularVelocity(), 0);
    }
}

TEST_F(DestructionTest, ACopyExplodesAloneAndNothingExplodesAgainOnALoad) {
    ObjectController& barrel = SpawnMortal([](ObjectBuilder& built) { built.Add<ExplosionEffectOnDestroy>(); });
    const ObjectController& copy = *Spawner().TryToSpawnCopy(barrel);
    copy.GetNode().SetPosition({50, 5});
    // Both bodies are ignored first and the copy is then taken off the list again, leaving just
    // the barrel in the recorded request.
    PartOf<IIgnoreCollisions>(copy).IgnoreRigidbodies({barrel.GetNode(), copy.GetNode()}, true);
    PartOf<ExplosionEffectOnDestroy>(copy).IgnoreRigidbodies({copy.GetNode()}, false);
    RunFrames();
    Kill(copy);
    EXPECT_FALSE(barrel.IsDead());
    ASSERT_EQ(Explosions().size(), 1);
    const ExplosionData& blast = Explosions()[0];
    EXPECT_EQ(blast.Position, Vec3(50, 5, 0));
    // The four strengths share the factor 1.7320508, the square root of 3: radius is 5 times it,
    // power 1, torque 0.3 and maximum damage 100.
    EXPECT_FLOAT_EQ(blast.Radius, 8.660254f);
    EXPECT_FLOAT_EQ(blast.Power, 1.7320508f);
    EXPECT_FLOAT_EQ(blast.TorquePower, 0.5196152f);
    EXPECT_FLOAT_EQ(blast.MaxDamage, 173.20508f);
    EXPECT_EQ(*blast.IgnoredBodies, std::vector{Ref(barrel.GetNode())});

    SaveAndLoad();
    RunFrames(2);
    EXPECT_EQ(Explosions().size(), 1);
}

TEST_F(DestructionTest, AWreckLooksWreckedWhenLoadedAndWholeWhenRewound) {
    const ObjectController& box = SpawnMortal([](ObjectBuilder& built) {
        // Of the two override sprites this death shows the first; the soot renderer is enabled
        // along with it.
        built.Add<ChangeSpriteOnDestroy>().OverrideSpritesSetup = {Sprite::Disc(), Sprite::Glow()};
        ScorchesAt(built, {0.5f, 0.5f});
    });
    const auto lookOf = [](const ObjectController& object) {
        return std::pair(PartOf<SpriteRenderer>(object).Sprite(),
                         object.GetNode().Find("Soot")->RequireComponent<SpriteRenderer>().IsEnabled());
    };
    const ObjectModelPtr whole = Snapshot(box);
    Kill(box);
    EXPECT_EQ(lookOf(box), std::pair(Sprite::Disc(), true));

    const auto loaded = SaveAndLoad().at(0);
    RunFrames();
    EXPECT_EQ(lookOf(*loaded), std::pair(Sprite::Disc(), true));
    // The snapshot was taken from the original box while whole, and is applied to the loaded wreck
    // to undo both changes.
    Restore(*loaded, whole);
    EXPECT_EQ(lookOf(*loaded), std::pair(Sprite::White(), false));
}

TEST_F(DestructionTest, HitsStrikeChipsAtMostOnceAnIntervalAndOnlySoOften) {
    const ObjectController& box = SpawnMortal([](ObjectBuilder& built) {
        auto& chips = built.Add<ParticleOnDamage>();
        chips._particleEffectPrefab = MakeChips(wreckage::Grit);
        chips._maxParticlesCount = 1;
    });
    // An explosion names the world's origin as its point.
    for (const auto& [point, expected] : {std::pair{Vec2(0.5f, 5), 1}, {Vec2(0), 2}, {Vec2(0.5f, 5), 2}}) {
        // The pause is long enough to allow another burst, while the three hits after it come at
        // once and add one at most. With _maxParticlesCount at 1 there are two bursts in total:
        // the third round adds none.
        RunFor(1.1f);
        for (int i = 0; i < 3; ++i) {
            PartOf<ObjectHealthController>(box).Damage(point, 5, Shoot, false, {});
        }
        EXPECT_EQ(std::ssize(box.GetNode().Children()), expected);
    }
    const Node& first = *box.GetNode().Children().at(0);
    // The chips sit 0.05 outside the hit at x 0.5 and point away from the box's centre. The hit at
    // the world's origin is placed at the box itself instead.
    EXPECT_NEAR(Distance(first.Position(), {0.55f, 5}), 0, 1e-4f);
    EXPECT_NEAR(first.Up().x, 1, 1e-4f);
    EXPECT_EQ(box.GetNode().Children().at(1)->Position(), box.GetNode().Position());
}

TEST_F(DestructionTest, ABrokenCrateLeavesHotDebrisThatIsSavedOnceAndABurstThatPasses) {
    Spawn("long_crate", {0, 0.19f});
    // The crate is loaded before it is broken, so its carried pieces and settings have to survive
    // a save first.
    const Ref crate = SaveAndLoad().at(0);
    RunSteps(5);
    // Counted before the break, to show later that nothing but the pieces was left behind.
    const std::size_t roots = GetScene().Roots().size();
    PartOf<ObjectTemperatureController>(*crate).SetTemperature(90);
    PartOf<ObjectTemperatureController>(*crate).SetBurningPercent(0.5f);
    Kill(*crate);

    constexpr std::size_t Carried = 2;
    constexpr std::size_t Count = Carried + 6;
    ASSERT_EQ(Debris().size(), Count);
    // The first Carried entries are the pieces the crate already held; index 2 is the first one
    // created by the break, and the camera moves on to that.
    EXPECT_EQ(PartOf<CameraFollowTarget>(*crate).Fallback, &PartOf<CameraFollowTarget>(*Debris()[Carried]));
    for (const auto& piece : Debris()) {
        EXPECT_EQ(piece->GetNode().Layer(), GameObjectPhysicsLayer::Debris);
        EXPECT_EQ(piece->TrackedObjectId(), Tracker().TryGetObjectId(ObjectType::ObjectPart, piece->GetNode()));
        EXPECT_EQ(PartOf<ObjectTemperatureController>(*piece).Temperature(), 90);
        EXPECT_GT(Length(PartOf<Body>(*piece).Velocity()), 0);
    }
    RunSteps(160);
    EXPECT_FALSE(crate);
    // The crate's root is gone and eight pieces have joined; a burst effect still present would
    // make the number larger.
    EXPECT_EQ(GetScene().Roots().size(), roots - 1 + Count);

    // Each piece is saved as one object, giving eight and not more for the two that were once part
    // of the crate.
    EXPECT_EQ(SaveAndLoad().size(), Count);
    RunSteps(20);
    ASSERT_EQ(Debris().size(), Count);
    for (const auto& piece : Debris()) {
        EXPECT_NEAR(piece->GetNode().Position().y, 0.05f, 0.1f);
        // The burning share set on the crate, 0.5, was handed to the pieces and has also come
        // through the save.
        EXPECT_EQ(PartOf<SpriteRenderer>(*piece).Material.StopBurning, 0.5f);
    }
}

TEST_F(DestructionTest, PiecesTakeThePlaceTurnAndSizeOfTheirObjectUntilOneFails) {
    const ObjectController& box = SpawnMortal([](ObjectBuilder& built) {
        built.Add<ReleasesPiecesOnDestroy>().SettingsForInstantiate = {
            {CatalogueEntry("stone_chunk"), {1, 0}, 10, {3, 3, 1}}, {nullptr}, {CatalogueEntry("stone_chunk")}};
    });
    box.GetNode().SetRotation(90);
    PartOf<ObjectScaleController>(box).SetScaleMultiplier({2, 2, 1});
    Kill(box);
    ASSERT_EQ(Debris().size(), 1);
    const Node& piece = Debris()[0]->GetNode();
    // The offset (1, 0) is doubled by the box's scale and turned by 90 degrees to (0, 2), then
    // added to (0, 5). Angle and size combine likewise: 90 + 10 = 100 and 3 * 2 = 6.
    EXPECT_NEAR(Distance(piece.Position(), {0, 7}), 0, 1e-4f);
    EXPECT_FLOAT_EQ(piece.Rotation(), 100);
    EXPECT_EQ(piece.LocalScale(), Vec3(6, 6, 1));
}

TEST_F(DestructionTest, ASecondDeathDoesNotReleaseACarriedPieceAgain) {
    const ObjectController& box = SpawnMortal([](ObjectBuilder& built) { CarriesPiece(built, "stone_chunk", {0, 0}); });
    const LogCapture log;
    Kill(box);
    // Healing makes a second death possible; the release must then log a message instead of
    // handing out the same piece twice.
    PartOf<ObjectHealthController>(box).Heal();
    Kill(box);
    EXPECT_EQ(Debris().size(), 1);
    EXPECT_EQ(log.Count("Event called multiple times"), 1);
}

TEST_F(DestructionTest, ACarriedPieceThatWasInASnapshotIsRecordedUnderItsOwnIdOnceReleased) {
    Ref<ObjectController> piece;
    const ObjectController& box =
        SpawnMortal([&](ObjectBuilder& built) { piece = CarriesPiece(built, "stone_chunk", {0, 0}).Controller(); });
    // Taken for its effect on the carried piece and not for the result: being captured as part of
    // the box must not fix the id it is recorded under after release.
    Snapshot(box);
    Kill(box);
    EXPECT_EQ(PartOf<ModelProvider>(*piece).GetObjectModel(false)->objectTrackedId.Text(),
              Tracker().TryGetObjectId(ObjectType::ObjectPart, piece->GetNode()));
}

TEST_F(DestructionTest, AnEmitterReleasesAtEveryIntervalOrOnceAndGoes) {
    for (const bool isOnce : {false, true}) {
        // Held as a Ref because the one-shot emitter destroys itself, which the check below reads
        // as an empty handle.
        const Ref emitter = SpawnBox({0, 0.5f}, [isOnce](ObjectBuilder& built) {
            auto& spout = built.Add<ReleaseObjectOverTime>();
            spout.SettingsForInstantiate = {{CatalogueEntry("stone_chunk"), {2, 0}}};
            spout._timeForCreate = 1;
            spout._destroyObjectAfterRelease = isOnce;
        });
        RunFor(3.5f);
        // With an interval of 1, releases fall at 1, 2 and 3 within 3.5 seconds.
        EXPECT_EQ(Debris().size(), isOnce ? 1 : 3);
        EXPECT_EQ(!emitter, isOnce);
        // Clears the pieces of this round, which would otherwise be counted in the next.
        Destruction().DestroyAllObjects();
        RunFrames();
    }
}

}  // namespace
}  // namespace plonx
