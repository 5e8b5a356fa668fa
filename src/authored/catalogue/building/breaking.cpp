/*
 * Gives objects health and sets up what their hits and their death leave behind: chips, bursts,
 * pieces, stains and soot. The functions build on one another: `Splatters` ends in `Breaks`, which
 * starts with `IsWrecked`, which adds the chips. Listed and carried pieces share a single releaser
 * on the node. Most places are measured from the picture, so the object needs its picture first,
 * and `IsFood` has to come after whatever adds the pieces.
 */
#include "authored/catalogue/building/breaking.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/living/ragdoll_animations.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/destruction/decals_on_destroy.h"
#include "game/objects/destruction/enable_sprite_on_destroy.h"
#include "game/objects/destruction/particle_on_damage.h"
#include "game/objects/destruction/particle_on_destroy.h"
#include "game/objects/destruction/releases_pieces_on_destroy.h"
#include "game/objects/destruction/request_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/ragdolls/animation/play_animation_on_collision.h"

namespace plonx {
namespace {

using Layer = GameObjectPhysicsLayer;

// Burning and being eaten are named besides the general reasons, so that those deaths also drop
// the pieces and remove the object.
constexpr DamageType AnyCause = DeathData::EverythingReason | DamageType::Burned | DamageType::Eaten;
// The middle of the picture, 70 percent of it each way, so that a burst doesn't start from empty
// corners.
constexpr Rect BurstArea{{0.15f, 0.15f}, {0.85f, 0.85f}};
constexpr LayerMask Stainable = ~(MaskOf(Layer::Water) | MaskOf(Layer::Weapon) | MaskOf(Layer::Tools) |
                                  MaskOf(Layer::Debris) | MaskOf(Layer::IgnoreAllLayers));

void ChipsWhenHit(const ObjectBuilder& object, const Wreckage& wreckage) {
    auto& chips = object.Add<ParticleOnDamage>();
    chips._particleEffectPrefab = MakeChips(wreckage);
    chips._spawnParticlesInterval = 0.08f;
    chips._maxParticlesCount = 10000;
}

/// Spreads the pieces evenly along the picture's longer side, to either side of its middle by turns.
void LayOut(const ObjectBuilder& object, std::vector<SettingForInstantiate>& pieces) {
    constexpr float Tilt = 12;
    // Pieces keep to the middle 80 percent of the picture. It counts as tall only when it is more
    // than one and a half times as high as wide, so a square one is laid out from left to right.
    const Rect area = object.AreaAt({{0.1f, 0.1f}, {0.9f, 0.9f}});
    const bool isTall = area.Height() > area.Width() * 1.5f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // The half step keeps pieces off both ends. Three pieces lie at 1/6, 1/2 and 5/6 of the
        // length, and at 0.75, 0.25 and 0.75 across it. A single piece lies halfway along.
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces.size());
        const float across = 0.5f + side * 0.25f;
        pieces[i].LocalPosition = area.Min + area.Size() * (isTall ? Vec2(across, along) : Vec2(along, across));
        // In a wide picture the pieces lean by 12 and -12 degrees in turn. In a tall one they are
        // turned upright first, which gives 102 and 78.
        pieces[i].LocalRotation = (isTall ? 90.0f : 0.0f) + side * Tilt;
    }
}

// Uses `Ensure`, so `Breaks` and `CarriesPiece` may come in either order and still fill the same
// releaser. A later call only writes the same settings again.
ReleasesPiecesOnDestroy& ReleaserOf(const ObjectBuilder& object) {
    auto& releaser = object.Ensure<ReleasesPiecesOnDestroy>();
    releaser._handledDeathType = AnyCause;
    releaser.ScatterSpeed = 1.3f;
    releaser.BlastFactor = 2;
    return releaser;
}

}  // namespace

ObjectHealthController& HasHealth(const ObjectBuilder& object, float hitPoints, const Toughness& toughness) {
    auto& health = object.Add<ObjectHealthController>();
    HealthInitializationModel& limits = *health.DefaultInitializationModel();
    limits.InitialHealth = hitPoints;
    // These three work together. `Brittle` has 9.5 for both speeds and no crash damage, so a crash
    // either does nothing or ends it. `Timber` is harmed from 11 on, by 2.5 for each unit of
    // speed, and its shatter speed stays at the far-off 1000.
    limits.CollisionMinVelocityToDamageObject = toughness.HarmfulSpeed;
    limits.CollisionVelocityDamageMult = toughness.CrashDamage;
    limits.CollisionMinVelocityToInstantlyDestroyObject = toughness.ShatterSpeed;
    limits.MinimumRequiredDamage = 1;

    auto vulnerabilities = std::make_shared<VulnerabilityInitializationModelContainer>();
    vulnerabilities->Model._modifiers = {{DamageType::Cut, toughness.CutFactor},
                                         {DamageType::Explosion, toughness.BlastFactor}};
    health.VulnerabilitiesContainer = std::move(vulnerabilities);
    return health;
}

// An object whose death would set nothing off gets endless hit points, whatever it is authored with.
void IsUnbreakable(const ObjectBuilder& object, const Wreckage& wreckage) {
    // The harmful speed of 6 is lower than that of any named toughness, so that fairly gentle
    // crashes already count as hits and strike chips.
    HasHealth(object, 1, {.HarmfulSpeed = 6, .CrashDamage = 1});
    ChipsWhenHit(object, wreckage);
}

void IsWrecked(const ObjectBuilder& object, const Wreckage& wreckage) {
    ChipsWhenHit(object, wreckage);
    // The burst is attached while the object is built and waits for its death. No cause of death
    // is set here, so the component's own default applies.
    object.Add<ParticleOnDestroy>()._particles = {AddBurst(object.GetNode(), object.AreaAt(BurstArea), wreckage)};
}

void Breaks(const ObjectBuilder& object, const Wreckage& wreckage, std::initializer_list<Pieces> pieces) {
    IsWrecked(object, wreckage);
    // Without pieces no releaser is added. `IsFood` then finds none, unless a carried piece has
    // brought one.
    if (pieces.size() > 0) {
        std::vector<SettingForInstantiate>& settings = ReleaserOf(object).SettingsForInstantiate;
        for (const auto& [id, count] : pieces) {
            // Each entry is repeated `count` times, so two of one id and one of another make three
            // settings, which `LayOut` then spreads as one row.
            settings.insert(settings.end(), count, {.ObjectDataContainer = CatalogueEntry(id)});
        }
        LayOut(object, settings);
    }
    // This is what makes the object go, where `IsWrecked` alone leaves it standing. It handles the
    // same causes as the releaser, so that no death removes the object and keeps back its pieces.
    object.Add<RequestOnDestroy>()._handledDeathType = AnyCause;
}

void Splatters(const ObjectBuilder& object, Stain stain, float radius, std::initializer_list<Pieces> pieces) {
    // Of the blot in the middle of a stain's picture, without the drops around it.
    constexpr float BlotRadius = 0.09f;
    auto& splatter = object.Add<DecalsOnDestroy>();
    splatter._decalPrefab = StainTemplate(stain);
    splatter._radius = radius;
    // Scales the picture so that its blot, not its whole width, gets the wanted radius: 0.45 /
    // 0.09 gives a scale of 5.
    splatter._decalsScale = radius / BlotRadius;
    splatter._decalLayer = Stainable;
    // The object itself is about to go, so a stain on it would be wasted.
    splatter._ignoredGameobjects = {object.GetNode()};
    Breaks(object, wreckage::Juice(ColorOf(stain)), pieces);
}

// Unlike the pieces of `Breaks`, which are listed as catalogue entries, this one is built now as
// an inactive child. It needs an `ObjectController` of its own from its entry: `Controller`
// searches upwards and would otherwise find that of the object around it.
ObjectBuilder CarriesPiece(const ObjectBuilder& object, const std::string& id, Vec2 place, float degrees) {
    const ObjectBuilder piece = object.Carry(id, object.At(place), degrees);
    piece.GetNode().SetActive(false);
    ReleaserOf(object).AddPart(piece.Controller());
    return piece;
}

void ScorchesAt(const ObjectBuilder& object, Vec2 place) {
    // Order 1 puts the soot over a picture of order 0. It stays disabled until the death, and
    // every call adds one more patch to the same component.
    SpriteRenderer& soot = object.Child("Soot", object.At(place)).Sprite("effects/scorch", 1);
    soot.Masked = true;
    soot.SetEnabled(false);
    object.Ensure<EnableSpriteOnDestroy>()._settings.push_back({.Sprite = soot});
}

void IsFood(const ObjectBuilder& object) {
    auto& food = object.Add<PlayAnimationOnCollision>();
    food._boneType = BoneType::HEAD_MID;
    food._targetAnimation = RagdollAnimation(RagdollAnimationId::Eat);
    food._targetAnimationTime = 1.2f;
    // Reads the releaser that is there at this moment, so call this after `Breaks`, `Splatters` or
    // `CarriesPiece`.
    food._releasesPiecesOnDestroy = object.GetNode().GetComponent<ReleasesPiecesOnDestroy>();
}

}  // namespace plonx
