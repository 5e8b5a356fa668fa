/*
 * Fires guns in a simulated world and checks what leaves the barrel and what the gun remembers
 * afterwards. Mount freezes a spawned gun and ties its shot event to the Shots counter, while
 * Bullets and BulletsInClip read the scene and the gun's runtime model anew on each call. A test
 * shoots directly through TryStartShot or by switching the weapon on, then lets simulated time
 * pass and compares.
 */
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/content/weapons/weapon_animation.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/content/weapons/weapon_sound.h"
#include "game/objects/health/damagable.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

struct FirearmsTest : ObjectWorld {
    /// A gun that hangs still in the air, and counts its shots.
    ObjectController& Mount(const std::string& id, Vec2 position) {
        ObjectController& gun = Spawn(id, position);
        PartOf<ObjectsPhysicsController>(gun).ChangeObjectFreezeState(true);
        PartOf<ProjectileWeaponController>(gun).OnShot.Subscribe(gun, [this] { ++Shots; });
        return gun;
    }

    // A bullet that hit or expired drops out of this list though its object may be kept for reuse,
    // so empty means none in flight.
    static std::vector<WeaponProjectile*> Bullets() { return Scenes::FindComponents<WeaponProjectile>(); }
    static int BulletsInClip(const ObjectController& gun) {
        return PartOf<ProjectileWeaponController>(gun).RuntimeModel()->currentBulletsInClip;
    }

    int Shots = 0;
};

TEST_F(FirearmsTest, AHitHurtsOneBoneAndPushesItAway) {
    const ObjectController& ragdoll = Spawn("human_ragdoll", {1, 0.4f});
    RunFor(1);
    PartOf<IWeaponShot>(Mount("pistol", {0, 0.68f})).TryStartShot();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets()[0]->ProjectileDamage(), 17.32f, 0.01f);
    // Stops at the first step that leaves no bullet, so the bone's speed is read close to the
    // impact; 20 steps bound the wait if the shot misses.
    for (int step = 0; step < 20 && !Bullets().empty(); ++step) {
        RunSteps();
    }

    std::vector<Body*> hurt;
    for (IDamagable* part : ragdoll.GetNode().GetComponentsInChildren<IDamagable>()) {
        if (part->RuntimeModel()->CurrentHp < part->RuntimeModel()->StartHp) {
            // The cast crosses from the interface to the Component side of the same object to
            // reach its node; in reference form it throws if the part is no Component.
            hurt.push_back(dynamic_cast<Component&>(*part).GetNode().GetComponent<Body>());
        }
    }
    ASSERT_EQ(hurt.size(), 1u);
    EXPECT_GT(hurt[0]->Velocity().x, 1);
}

TEST_F(FirearmsTest, AnEmptyClipDropsAndTheGunPauses) {
    const ObjectController& gun = Mount("pistol", {0, 1});
    auto& source = PartOf<ProjectileWeaponController>(gun);
    auto settings = std::make_shared<ProjectileWeaponInitializationModel>();
    settings->bulletsInClip = 3;
    source.Initialize(settings, nullptr);
    const auto clips = [this] { return std::ranges::count(GetScene().Roots(), "EmptyClip(Clone)", &Node::Name); };

    auto& trigger = PartOf<WeaponController>(gun);
    trigger.ChangeActivatedState(true);
    // The repeated switch must not start a second firing loop, which would double the counts
    // below.
    trigger.ChangeActivatedState(true);
    RunFor(0.06f);
    EXPECT_EQ(Shots, 2);
    // Two shots fall within 0.06 s, but the next 0.35 s bring just the third, which empties the
    // clip of three; the fourth comes by 0.49 s, after the pause.
    RunFor(0.35f);
    EXPECT_EQ(Shots, 3);
    EXPECT_EQ(clips(), 1);
    RunFor(0.08f);
    EXPECT_EQ(Shots, 4);

    trigger.ChangeActivatedState(false);
    RunFor(2.1f);
    EXPECT_EQ(Shots, 4);
    EXPECT_EQ(clips(), 0);
}

TEST_F(FirearmsTest, EveryBarrelFiresForOneBulletTheWayTheGunFacesOnItsTeamsLayer) {
    const ObjectController& gun = Mount("shotgun", {0, 1});
    gun.GetNode().SetLocalScale({-1, 1, 1});
    PartOf<ITeamWeapon>(gun).ChangeTeam(Team::Blue);
    EXPECT_TRUE(PartOf<IWeaponShot>(gun).TryStartShot());
    EXPECT_FALSE(PartOf<IWeaponShot>(gun).TryStartShot());
    RunFor(0.2f);

    EXPECT_EQ(Shots, 2);
    EXPECT_EQ(BulletsInClip(gun), 1);
    ASSERT_EQ(Bullets().size(), 2u);
    for (const WeaponProjectile* bullet : Bullets()) {
        EXPECT_EQ(bullet->GetNode().Layer(), GameObjectPhysicsLayer::TeamBlueBullet);
        EXPECT_NEAR(bullet->Body->Velocity().x, -bullet->ProjectileSpeed, 0.1f);
    }
}

TEST_F(FirearmsTest, AShotShowsTheFiredPictureForHalfTheTimeBetweenShotsAndIsHeard) {
    const ObjectController& gun = Mount("pistol", {0, 1});
    auto& source = PartOf<ProjectileWeaponController>(gun);
    source.Initialize(std::make_shared<ProjectileWeaponInitializationModel>(), nullptr);
    const auto& look = PartOf<WeaponAnimation>(gun);
    RunFrames();
    ASSERT_NE(look._shotedSprite, look._normalSprite);
    EXPECT_FALSE(PartOf<WeaponSound>(gun)._shootSource->IsPlaying());

    source.TryStartShot();
    EXPECT_EQ(look._view->Sprite(), look._shotedSprite);
    EXPECT_TRUE(PartOf<WeaponSound>(gun)._shootSource->IsPlaying());
    RunFrames();
    EXPECT_EQ(look._view->Sprite(), look._shotedSprite);
    RunFrames(2);
    EXPECT_EQ(look._view->Sprite(), look._normalSprite);
}

TEST_F(FirearmsTest, AReusedBulletHasItsWholeLifetime) {
    auto& source = PartOf<IWeaponShot>(Mount("pistol", {0, 1}));
    ObjectController& wall = SpawnBox({1, 0.8f});
    source.TryStartShot();
    const WeaponProjectile* first = Bullets().at(0);
    // The wall stops the first bullet before its lifetime of about 5 s is up. Had its old timer
    // survived, the reused bullet would vanish about 2 s into its second flight instead of lasting
    // past 4.9 s.
    RunFor(3);
    EXPECT_TRUE(Bullets().empty());

    Destruction().DestroyByController(wall);
    RunFrames();
    source.TryStartShot();
    RunFor(4.9f);
    EXPECT_EQ(Bullets().at(0), first);
    RunFor(0.2f);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(FirearmsTest, AGunSavedWhileOnFiresAsItLoadsFromTheSameClip) {
    const ObjectController& gun = Mount("rifle", {0, 1});
    PartOf<WeaponController>(gun).ChangeActivatedState(true);
    RunFor(0.5f);
    const int saved = BulletsInClip(gun);
    const auto loaded = SaveAndLoad();
    ASSERT_EQ(loaded.size(), 1u);
    // One less than saved: the loaded gun has fired once by now and went on from the stored count,
    // not from a full clip.
    EXPECT_EQ(BulletsInClip(*loaded[0]), saved - 1);
}

}  // namespace
}  // namespace plonx
