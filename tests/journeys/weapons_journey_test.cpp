/*
 * Fires guns and sets off explosives in the running game and checks what they hit, how often they
 * fire and what they leave behind. Objects are dragged from the library or spawned, then set off
 * through the "Activate" button, the space key or the weapon's own interface. Retune replaces a
 * gun's settings and makes it count into `Shots`, which tests of rate and clip size read. Many
 * waits are chosen around a lifetime or a delay, so a change to those timings needs the waits
 * worked out again.
 */
#include "engine/render/camera.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/locations/weather/wind.h"
#include "game/objects/destruction/explosion_effect_on_destroy.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class WeaponsJourney : public CharacterJourney {
protected:
    /// Gives the gun the firearm's defaults, with a clip of this size, and counts its shots.
    void Retune(const Component& gun, int bulletsInClip = std::numeric_limits<int>::max()) {
        // The default clip is too large to run out, so a reload never interrupts a measured rate.
        // Call this once for a gun, as each call subscribes another counter.
        auto& source = PartOf<ProjectileWeaponController>(gun);
        auto defaults = std::make_shared<ProjectileWeaponInitializationModel>();
        defaults->bulletsInClip = bulletsInClip;
        source.Initialize(defaults, nullptr);
        source.OnShot.Subscribe(source, [this] { ++Shots; });
    }

    void Activate(ObjectController& object) {
        Hud.Select(object);
        Game.Tap("Activate");
    }

    static std::vector<WeaponProjectile*> Bullets() { return Scenes::FindComponents<WeaponProjectile>(); }
    // Reads the one controller that Find returns, so it suits a scene with a single gun.
    static int BulletsInClip() { return Find<ProjectileWeaponController>().RuntimeModel()->currentBulletsInClip; }

    static std::ptrdiff_t CountOf(std::string_view name) {
        return std::ranges::count(GameShortcuts::Objects(), name, &GameShortcuts::PlacedObject::Name);
    }

    // Looks at the scene's roots alone, so a clip still attached to a gun is not counted.
    static std::ptrdiff_t EmptyClips() {
        return std::ranges::count(Scenes::Active().Roots(), "EmptyClip(Clone)", &Node::Name);
    }

    int Shots = 0;
};

TEST_F(WeaponsJourney, EveryGunThatIsDroppedLandsPointingAhead) {
    float x = -2;
    for (const char* name : {"Pistol", "Automatic Rifle", "Shotgun", "Heavy Rifle"}) {
        // `x` grows within the call, which spreads the guns at -0.9, 0.2, 1.3 and 2.4 so that they
        // do not land on one another.
        const Node& gun = Hud.DragOut(name, {x += 1.1f, 1.5f}).GetNode();
        Game.Wait(2);
        EXPECT_LT(gun.Position().y, 0.2f) << name;
        EXPECT_NEAR(gun.Up().x, 0, 0.01f) << name;
        // A gun lying upside down also has an Up().x of 0, so the sign of y is needed as well.
        EXPECT_GT(gun.Up().y, 0) << name;
    }
}

TEST_F(WeaponsJourney, AGunOnTheGroundShootsTheCharacterThatItFacesAndGoesOnAfterALoad) {
    const ObjectController& ragdoll = Spawn("human_ragdoll", {2.5f, 0.4f});
    ObjectController& pistol = Hud.DragOut("Pistol", {0, 0.6f});
    Game.Wait(1.5f);
    std::vector<Ref<Body>> shotBones;
    for (auto* bone : ragdoll.GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
        bone->OnDamaged.Subscribe(bone, [&shotBones, bone](Vec2, DamageType type, float) {
            // Damage of other types, such as from a fall, is left out, so the list holds bones hit
            // by bullets only.
            if (type == DamageType::Shoot) {
                shotBones.emplace_back(bone->_rigidbody);
            }
        });
    }
    Activate(pistol);
    Game.WaitUntil([] { return !Bullets().empty(); }, 0.1f);
    EXPECT_NEAR(Bullets().front()->Body->Velocity().x, 10, 0.01f);
    EXPECT_NEAR(Bullets().front()->ProjectileDamage(), 17.32f, 0.01f);

    // At a speed of 10 the bullet covers the 2.5 to the character in about a quarter of a second.
    Game.WaitUntil([&] { return !shotBones.empty(); }, 0.4f);
    ASSERT_EQ(shotBones.size(), 1u);
    EXPECT_GT(shotBones.front()->Velocity().x, 1);

    Game.Tap("StartStopToggle");
    // Read while the game is stopped, so no shot falls between this count and the save.
    const int saved = BulletsInClip();
    Shortcuts.Save("Range");
    Shortcuts.Load("Range");
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets().front()->GetNode().Position().y, 0.135f, 0.02f);
    // The loaded gun has gone on by itself: one bullet flies, and the clip is one short of the
    // saved count.
    EXPECT_EQ(BulletsInClip(), saved - 1);
}

TEST_F(WeaponsJourney, AGunFiresThirtyTimesASecondAndWhatMissesGoesAfterFiveSeconds) {
    ObjectController& pistol = Hud.DragOut("Pistol", {0, 0.6f});
    Game.Wait(1.5f);
    Retune(pistol);
    Activate(pistol);
    Game.Wait(0.5f);
    const int before = Shots;
    Game.Wait(1);
    EXPECT_NEAR(Shots - before, 30, 1);
    // A second tap stops the gun, so the number of bullets can only fall from here on.
    Game.Tap("Activate");

    const std::size_t flying = Bullets().size();
    EXPECT_EQ(flying, Shots);
    // The oldest bullet is about 1.5 seconds old when the firing stops. It is 4.8 after this wait,
    // with none gone yet, and 5.1 after the next, when the first ones go. The newest reaches 5.1
    // after the last wait.
    Game.Wait(3.3f);
    EXPECT_EQ(Bullets().size(), flying);
    Game.Wait(0.3f);
    EXPECT_LT(Bullets().size(), flying);
    EXPECT_GT(Bullets().size(), 0u);
    Game.Wait(1.5f);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(WeaponsJourney, SpaceEmptiesAClipOfThreeDropsItAndPausesWithoutHittingTheHolder) {
    const RagdollController& holder = Stand();
    Retune(Arm(holder), 3);
    const float hitPoints = PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp;

    Game.KeyDown(Key::Space);
    // Thirty shots a second empty a clip of three in about 0.1 seconds, so a fourth would show by
    // now. No shot may come by 0.35 seconds, and the next has to come by 0.55.
    Game.Wait(0.2f);
    EXPECT_EQ(Shots, 3);
    EXPECT_EQ(EmptyClips(), 1);
    Game.Wait(0.15f);
    EXPECT_EQ(Shots, 3);
    Game.Wait(0.2f);
    EXPECT_GT(Shots, 3);
    Game.KeyUp(Key::Space);
    Game.Wait(0.5f);
    EXPECT_EQ(PartOf<RagdollHealthController>(holder).RuntimeModel()->CurrentHp, hitPoints);
}

TEST_F(WeaponsJourney, TheWindDoesNotBendShots) {
    auto& wind = Service<Wind>();
    wind.Enable();
    wind.ChangeForce(1);
    wind.ChangeDirection(90);
    PartOf<IWeaponShot>(Spawn("rifle", {0, 1})).TryStartShot();
    Game.Wait(0.2f);
    // Exactly 0 after 0.2 seconds leaves room for neither wind nor gravity.
    EXPECT_EQ(Bullets().at(0)->Body->Velocity().y, 0);
}

TEST_F(WeaponsJourney, ABombShattersACrateThrowsACharacterAndShakesTheView) {
    const Ref crate = Spawn("crate", {0, 0.2f});
    const Node& hip = PartOf<Body>(Spawn("human_ragdoll", {1.8f, 0.4f})).GetNode();
    ObjectController& bomb = Hud.DragOut("Bomb", {0.7f, 0.3f});
    Game.Wait(1);
    const Vec2 view = Camera::Main()->GetNode().Position();
    Activate(bomb);
    Game.Wait(0.25f);

    EXPECT_NE(Camera::Main()->GetNode().Position(), view);
    EXPECT_GT(hip.Position().x, 2.5f);
    EXPECT_FALSE(crate);
    // The crate stood at 0 and the bomb at 0.7, so its pieces fly to the left, while the character
    // at 1.8 is thrown to the right.
    EXPECT_TRUE(std::ranges::any_of(GameShortcuts::Objects(), [](const auto& object) {
        return object.Type == ObjectType::ObjectPart && object.Position.x < -0.8f;
    }));
}

TEST_F(WeaponsJourney, ABombAmongManyCratesPushesThemOverTwoFrames) {
    Game.Tap("StartStopToggle");
    ObjectController& bomb = Spawn("bomb", {0, 0.15f});
    // Without damage no crate breaks, so all 25 references stay valid for the count.
    PartOf<ExplosionEffectOnDestroy>(bomb).CurrentInitializationModel()->maxDamage = 0;
    std::vector<Ref<Body>> crates;
    for (const float y : {0.6f, 0.8f, 1.0f, 1.2f, 1.4f}) {
        for (const float x : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
            crates.emplace_back(PartOf<Body>(Spawn("crate", {x, y})));
        }
    }
    // The bomb lies below the whole grid, so a pushed crate is one that moves upward.
    const auto pushed = [&] {
        return std::ranges::count_if(crates, [](auto crate) { return crate->Velocity().y > 0; });
    };
    Hud.Select(bomb);
    Game.Down(0, Game.PointOf("Activate"));
    Game.Up(0);

    // The bomb's own collider and the ground's may be among the first twenty.
    EXPECT_GE(pushed(), 18);
    EXPECT_LE(pushed(), 20);
    Game.RunFrames(1);
    EXPECT_EQ(pushed(), 25);
}

TEST_F(WeaponsJourney, ARowOfBarrelsGoesOffOneAfterAnother) {
    std::vector<Ref<ObjectController>> barrels;
    for (const float x : {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
        barrels.emplace_back(Spawn("explosive_barrel", {x, 0.23f}));
    }
    Game.Wait(0.5f);
    Activate(*barrels.front());
    for (std::size_t next = 1; next < barrels.size(); ++next) {
        // The next barrel must still stand after 0.08 seconds and be gone within 0.3 more, so
        // barrels that burst all at once fail too.
        Game.Wait(0.08f);
        ASSERT_TRUE(barrels[next]) << next;
        Game.WaitUntil([&] { return !barrels[next]; }, 0.3f);
    }
    Game.Wait(0.5f);
    EXPECT_EQ(CountOf("Bursting Barrel"), 0);
    // Five barrels leave four pieces each.
    EXPECT_EQ(CountOf("Scrap Metal"), 20);
}

}  // namespace
}  // namespace plonx
