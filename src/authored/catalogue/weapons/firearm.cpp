/*
 * Builds guns and their bullets. A `Round` becomes a bullet template through `MakeBullet`, and a
 * `Firearm` refers to that template. `IsFirearm` makes a complete gun that can be held, while
 * `IsMountedFirearm` adds only the firing parts to a piece of a larger object. Both run
 * `AddShotSource` first, since `AddKick` looks up the controller that it adds. A firearm needs a
 * bullet template that carries a picture, and a gun for the hand needs at least one barrel.
 */
#include "authored/catalogue/weapons/firearm.h"

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/equipment/handling.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/effectors/displacement.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/weapon_animation.h"
#include "game/content/weapons/weapon_controller.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/content/weapons/weapon_sound.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

constexpr Color Flash = Color::FromHex(0xFFF1B8);
constexpr Color Ember = Color::FromHex(0xFFB52E);
/// Dark enough to show against the sky.
constexpr Color Tracer = Color::FromHex(0xFF6A24);
// Also sets how far ahead of the mouth a bullet starts, see `AddBarrel`.
constexpr float BulletRadius = 0.008f;

// The system sits on the root of the template itself, so that the whole object goes when the
// sparks are done.
void BuildImpact(Node& root) {
    auto& sparks = root.AddComponent<ParticleSystem>();
    sparks.Sprite = Sprite::Load("effects/spark");
    sparks.SortingLayer = SortingLayer::Effects;
    sparks.Material = Material::Unlit();
    sparks.Duration = 0.05f;
    // Each hit leaves such an object behind, and nothing else here removes it.
    sparks.DestroyWhenDone = true;
    sparks.Bursts = {{.Count = 8}};
    sparks.Speed = {1, 2.8f};
    sparks.Drag = 6;
    sparks.Lifetime = {0.08f, 0.2f};
    sparks.Size = {0.045f, 0.07f};
    sparks.SizeOverLife = {{0, 1}, {1, 0.2f}};
    sparks.Stretch = 0.02f;
    sparks.StartColor = Flash;
    sparks.OtherStartColor = Ember;
}

// A bullet flies straight, without gravity or turning. `Size` changes only what is seen: the
// collider keeps its radius, so a bigger round does not hit more easily.
void BuildBullet(Node& root, const Round& round) {
    auto& body = root.AddComponent<Body>();
    body.SetMass(round.Mass);
    body.SetGravityScale(0);
    // At 10 units a second the bullet crosses its own width of 0.016 in under two milliseconds.
    // Checked only at each physics step, it could jump over thin things.
    body.SetContinuous(true);
    body.SetConstraints(BodyConstraints::FreezeRotation);
    root.AddComponent<CircleCollider>().SetRadius(BulletRadius);

    auto& slug = root.AddComponent<SpriteRenderer>();
    slug.SetSprite(Sprite::Load("effects/bullet"));
    slug.SetSize(Vec2(0.08f, 0.034f) * round.Size);
    slug.SortingLayer = SortingLayer::Effects;
    slug.Material = Material::Unlit();

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.SortingLayer = SortingLayer::Effects;
    trail.SortingOrder = -1;
    trail.Material = Material::Unlit();
    // At a speed of 10 and a size of 1 this is a streak of about 0.45 units.
    trail.Duration = 0.045f * round.Size;
    trail.StartWidth = 0.03f * round.Size;
    trail.StartColor = Ember;
    trail.EndColor = Tracer.WithAlpha(0);

    auto& projectile = root.AddComponent<WeaponProjectile>();
    // One impact template serves all kinds of bullet, however many rounds are made.
    projectile.DestructionEffect = Once([] { return MakeTemplate("BulletImpact", BuildImpact); });
    projectile._trailRenderer = trail;
    projectile.ProjectileSpeed = round.Speed;
    projectile._projectileDamage = round.Damage;
    // Follows the assignments, so that it sees the finished projectile.
    projectile.Validate();
}

void BuildClip(Node& root) {
    // An empty clip drops past people and objects and comes to rest on the bounds of the scene.
    root.SetLayer(GameObjectPhysicsLayer::CollisionOnlyWithBounds);
    auto& picture = root.AddComponent<SpriteRenderer>();
    picture.SetSprite(Sprite::Load("weapons/clip"));
    picture.SortingLayer = SortingLayer::Default;
    root.AddComponent<Body>().SetMass(0.2f);
    // Takes its measure from the picture, so the sprite has to be set before this.
    root.AddComponent<BoxCollider>().SetSize(picture.Size());
}

// `size` is roughly the length of the flash. Its centre lies 0.4 of that ahead of the muzzle, so a
// flash of length 1 reaches from 0.1 behind the mouth to 0.9 in front, and no gap shows between
// the two.
ParticleSystem& AddMuzzleFlash(Node& muzzle, float size) {
    ParticleSystem& flash = AddEmitter(muzzle, "Flash", "effects/muzzle_flash", Rect::FromCenter({size * 0.4f, 0}, {}));
    flash.Material = Material::Unlit();
    // The flash stays on the muzzle when the gun jerks or is carried along.
    flash.WorldSpace = false;
    flash.Duration = 0.01f;
    flash.Bursts = {{.Count = 1}};
    flash.Speed = 0;
    flash.Lifetime = 0.055f;
    flash.Size = {size * 0.85f, size * 1.15f};
    flash.SizeOverLife = {{0, 0.8f}, {0.3f, 1}, {1, 0.6f}};

    // A child of the flash, so that the controller has a single system to deal with for each
    // barrel.
    ParticleSystem& smoke = AddEmitter(flash.GetNode(), "Smoke", "effects/smoke_puff", {});
    smoke.SortingOrder = -1;
    smoke.Duration = 0.01f;
    smoke.Bursts = {{.Count = 2}};
    smoke.Direction = 0;
    smoke.Spread = 40;
    smoke.Speed = {0.3f, 1.2f};
    smoke.Drag = 5;
    smoke.Force = {0, 1};
    smoke.Lifetime = {0.25f, 0.45f};
    smoke.Size = {size * 0.25f, size * 0.4f};
    smoke.SizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0}};
    smoke.Rotation = {0, 360};
    smoke.StartColor = colors::White.WithAlpha(0.6f);
    return flash;
}

ParticleSystem& AddShells(Node& breech) {
    ParticleSystem& shells = AddEmitter(breech, "Shells", "effects/shell", {});
    shells.Duration = 0.01f;
    shells.Bursts = {{.Count = 1}};
    // Up and slightly backwards, for a gun that points right.
    shells.Direction = 115;
    shells.Spread = 25;
    shells.Speed = {1.2f, 1.7f};
    shells.GravityModifier = 1;
    shells.Lifetime = 0.45f;
    shells.Size = 0.055f;
    shells.Spin = {500, 900};
    shells.ColorOverLife = ColorGradient::FadeOut(0.75f);
    return shells;
}

// The flash is scaled from the bullet's picture and not from a setting of the gun. With a round of
// size 1 the picture is 0.08 long, which gives a flash of 0.272.
Shooting AddBarrel(const ObjectBuilder& gun, std::size_t index, const Firearm& firearm) {
    constexpr float FlashForEachSize = 3.4f;
    const auto& [mouth, stray] = firearm.Barrels[index];
    // One bullet's width, 0.016, beyond the mouth, so that a new bullet starts clear of the edge.
    Node& muzzle = gun.Child(fmt::format("Muzzle{}", index), gun.At(mouth) + Vec2(BulletRadius * 2, 0)).GetNode();
    // Turning the muzzle turns the shot and its flash together. Positive degrees tilt them
    // upwards.
    muzzle.SetLocalRotation(stray);
    const float bulletLength = firearm.Bullet->Prototype().RequireComponent<SpriteRenderer>().Size().x;
    return {muzzle, muzzle, AddMuzzleFlash(muzzle, bulletLength * FlashForEachSize)};
}

void AddShotSource(const ObjectBuilder& gun, const Firearm& firearm, Collider& collider) {
    auto& source = gun.Add<ProjectileWeaponController>();
    // Searched for up the tree, because a mounted barrel is only a part and the controller belongs
    // to the larger object.
    source.collisionController = gun.GetNode().GetComponentInParent<ObjectCollisionsController>();
    source._collider2D = collider;
    source.ProjectileTemplate = firearm.Bullet;
    // Keeps the order of `Barrels`; `IsFirearm` later takes the first entry as the point to aim
    // from.
    for (std::size_t index = 0; index < firearm.Barrels.size(); ++index) {
        source._shooting.push_back(AddBarrel(gun, index, firearm));
    }
    // The shells and the clip share this node, so one place in the settings moves both.
    Node& breech = gun.Child("Breech", gun.At(firearm.Breech)).GetNode();
    source.shotShellParticleSystem = AddShells(breech);
    if (firearm.DropsClip) {
        source.ClipTemplate = Once([] { return MakeTemplate("EmptyClip", BuildClip); });
        source.clipSpawnPosition = breech;
    }
    ProjectileWeaponInitializationModel& settings = *source.DefaultInitializationModel();
    settings.bulletsPerSecond = firearm.BulletsPerSecond;
    settings.bulletsInClip = firearm.BulletsInClip;
    settings.reloadTime = firearm.ReloadTime;
}

// Needs the projectile controller and a sprite renderer with its picture already set, as the name
// of the fired picture is derived from that one.
void AddKick(const ObjectBuilder& gun, const Firearm& firearm) {
    auto& animation = gun.Add<WeaponAnimation>();
    animation._weaponController = gun.Get<ProjectileWeaponController>();
    animation._view = gun.Get<SpriteRenderer>();
    animation._normalSprite = animation._view->Sprite();
    animation._shotedSprite = Sprite::Load(animation._normalSprite->Name() + "_fired");

    auto& sound = gun.Add<WeaponSound>();
    // Picture and sound follow the same controller, and so the same shots.
    sound._weaponController = animation._weaponController;
    sound._shootSource = gun.Add<AudioSource>();
    sound._shootSource->SetClip(AudioClip::Load(firearm.Sound));
}

}  // namespace

TemplatePtr MakeBullet(const Round& round) {
    // The round is captured by value, because the template may build bullets long after the
    // argument is gone.
    return MakeTemplate("Bullet", [round](Node& root) { BuildBullet(root, round); });
}

void IsFirearm(const ObjectBuilder& gun, const Firearm& firearm) {
    PhysicsInitializationData& body = gun.Body(materials::Metal);
    // The mass is given, not worked out from the shape and the material.
    body.UseAutoMass = false;
    // The physics multiplies masses by a tenth, so a gun of 3 kilograms is entered as 30.
    body.ConstantMass = firearm.Mass / PhysicsValuesValidationService::PhysicsMultiplier;
    // It is light enough for a hand, and would float like a cork.
    gun.Add<Displacement>().Share = 0.08f;
    // The collider handed over is the gun's own, so that its bullets do not strike it on the way
    // out.
    AddShotSource(gun, firearm, gun.Polygon(firearm.Shape));
    gun.Add<WeaponController>();
    AddKick(gun, firearm);
    IsUnbreakable(gun, wreckage::Sparks);
    Glows(gun);
    // Comes after `AddShotSource`, which fills the list. With no barrels `front()` would have
    // nothing to refer to.
    IsHeldToShoot(gun, firearm.Grip, *gun.Get<ProjectileWeaponController>()._shooting.front().ShootPoint);
}

// Sets no body, breaking, glow or grip: those remain the business of the object that it is mounted
// on.
void IsMountedFirearm(const ObjectBuilder& barrel, const Firearm& firearm, Collider& mount) {
    AddShotSource(barrel, firearm, mount);
    barrel.Add<WeaponController>();
    AddKick(barrel, firearm);
}

}  // namespace plonx
