/*
 * Builds the Christmas objects and lists them as sheets for the catalogue. Each build function
 * gives its object a body, health and, where it applies, ways to burn and break, then adds the
 * component behind its special behaviour. Bursts, trails and flames are made in advance as child
 * nodes that are switched off, and are handed to that component. Santa and the flying Santa are
 * separate objects, tied together by a catalogue id. Places and areas are fractions of an object's
 * picture.
 */
#include <fmt/format.h>

#include "authored/catalogue/building/breaking.h"
#include "authored/catalogue/building/heat.h"
#include "authored/catalogue/building/looks.h"
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/effects/emitters.h"
#include "authored/catalogue/effects/fire.h"
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/weapons/explosive.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/props/seasonal_props.h"
#include "game/objects/destruction/force_on_destroy.h"

namespace plonx {
namespace {

struct Firework {
    // The end of the picture's name: "red" stands for "christmas/firework_red".
    const char* Look;
    // Goes with the picture in the list of looks. The burst does not use it.
    Color Shown;
    Color Sparks;
    Color OtherSparks;
};

// FireworkLooks() and the bursts in BuildFirework both walk this array in order, so look and burst
// share an index. A new row extends both.
constexpr Firework Fireworks[] = {
    {"red", Color::FromHex(0xE5533D), Color::FromHex(0xFFC93C), Color::FromHex(0xE5533D)},
    {"blue", Color::FromHex(0x3F7FD6), Color::FromHex(0x7CC4E8), Color::FromHex(0xF7F3E8)},
    {"green", Color::FromHex(0x5FB04A), Color::FromHex(0xA5CE3F), Color::FromHex(0x2EB8A0)},
};

ParticleSystem& AddBurst(const ObjectBuilder& firework, const Firework& look, int index) {
    // The area is the top tenth of the picture and the middle fifth of its width, so the stars
    // start from the tip.
    ParticleSystem& burst = AddEmitter(firework.GetNode(), fmt::format("Burst{}", index), "effects/star",
                                       firework.AreaAt({{0.4f, 0.9f}, {0.6f, 1}}));
    burst.Bursts = {{.Count = 70}};
    burst.Speed = {1.5f, 3.5f};
    burst.Lifetime = {0.9f, 1.5f};
    burst.Size = {0.06f, 0.11f};
    burst.SizeOverLife = {{{0, 1}, {1, 0}}, Curve::Shape::Smooth};
    burst.Drag = 1.5f;
    burst.GravityModifier = 0.15f;
    burst.Spin = {-180, 180};
    burst.StartColor = look.Sparks;
    burst.OtherStartColor = look.OtherSparks;
    burst.Material = Material::Glowing();
    auto& sound = burst.GetNode().AddComponent<AudioSource>();
    sound.SetClip(AudioClip::Load("christmas/firework_burst"));
    // Waits, switched off, until the firework bursts. The sound is on the same node and so is
    // switched with it.
    burst.GetNode().SetActive(false);
    return burst;
}

void BuildFirework(ObjectBuilder& firework) {
    firework.HasLooks();
    firework.HullBody(materials::Cardboard.WithDensity(500));
    HasHealth(firework, 40, toughness::Soft);
    Burns(firework, fuels::Paper);

    auto& rocket = firework.Add<FireworksController>();
    // An empty child at the middle of the top edge, which shows the rocket where its front is,
    // however it is turned.
    rocket._flyDirection = firework.Child("Nose", firework.At({0.5f, 1})).GetNode();
    ParticleSystem& trail =
        AddEmitter(firework.GetNode(), "Trail", "effects/spark", firework.AreaAt({{0.4f, 0}, {0.6f, 0.05f}}));
    trail.Loop = true;
    trail.Rate = 50;
    // Sends the sparks down from the tail, away from the nose.
    trail.Direction = -90;
    trail.Spread = 30;
    trail.Speed = {0.5f, 1.2f};
    trail.Lifetime = {0.2f, 0.4f};
    trail.Size = {0.04f, 0.07f};
    trail.StartColor = Color::FromHex(0xFFC93C);
    trail.OtherStartColor = Color::FromHex(0xF58B2E);
    // Together with the inactive node below, this means that switching the node on is enough to
    // start the trail.
    trail.PlayOnEnable = true;
    trail.GetNode().SetActive(false);
    rocket._trail = trail.GetNode();
    // Looks are chosen per object, so each rocket carries a burst for all three, named Burst0 to
    // Burst2.
    for (int index = 0; index < static_cast<int>(std::size(Fireworks)); ++index) {
        rocket._particles.emplace_back(AddBurst(firework, Fireworks[index], index));
    }
    auto& launch = firework.Add<AudioSource>();
    launch.SetClip(AudioClip::Load("christmas/firework_launch"));
    rocket._audioSource = launch;
    rocket._launchForce = 6;
}

std::shared_ptr<ObjectImagesDataLibrary> FireworkLooks() {
    std::vector<Look> looks;
    for (const Firework& firework : Fireworks) {
        looks.push_back({{fmt::format("christmas/firework_{}", firework.Look)}, firework.Shown});
    }
    return MakeLooks(looks);
}

void BuildSanta(ObjectBuilder& santa) {
    santa.HullBody(materials::Cloth.WithDensity(500));
    HasHealth(santa, 120, toughness::Soft);
    Burns(santa, fuels::Cloth);
    Breaks(santa, wreckage::Stuffing);
    auto& swap = santa.Add<SantaController>();
    // The id has to match the sheet in ChristmasObjects(). The place is halfway across Santa's
    // picture and 0.4 of the way up.
    swap._spawnableSanta = {.ObjectDataContainer = CatalogueEntry("flying_santa"),
                            .LocalPosition = santa.At({0.5f, 0.4f})};
}

void BuildFlyingSanta(ObjectBuilder& sled) {
    // It has no gravity: the air slows each push, so that the whole flight stays in sight.
    auto& body = sled.Body(materials::Wood.WithDensity(400));
    body.RigidbodyAngularDrag = 2;
    body.RigidbodyDrag = 1.5f;
    sled.Polygon({{0.03f, 0.1f}, {0.9f, 0.1f}, {0.98f, 0.4f}, {0.92f, 0.55f}, {0.06f, 0.55f}});
    // The rider is a box on top of the sled's polygon. They overlap between 0.5 and 0.55 of the
    // height, so there is no gap between them.
    sled.Box({{0.45f, 0.5f}, {0.78f, 0.95f}});
    HasHealth(sled, 150, toughness::Hard);
    Burns(sled, fuels::Wood);
    ExplodesOnDeath(sled, {.Radius = 1.6f, .Impulse = 12, .Damage = 70, .Heat = 90});
    Breaks(sled, wreckage::Splinters, {{"splinter_long", 2}, {"scrap_red", 2}});

    auto& flight = sled.Add<FlyingSantaController>();
    // The area runs from 0.08 outside the left edge to 0.02 inside it, so the flames come out
    // behind the sled.
    ParticleSystem& exhaust = AddFlames(sled.GetNode(), sled.AreaAt({{-0.08f, 0.3f}, {0.02f, 0.45f}}));
    exhaust.Loop = true;
    exhaust.GetNode().SetActive(false);
    flight._explosionParticles = exhaust;
    auto& boom = sled.Child("Boom", sled.At({0.5f, 0.5f})).Add<AudioSource>();
    boom.SetClip(AudioClip::Load("christmas/flying_santa"));
    flight._audioSource = boom;
    // These forces work against the drag set above. With more drag the same push carries the sled
    // less far, so adjust them together.
    flight._liftForce = 28;
    flight._backwardForce = 25;
    flight._forwardForce = 60;
}

void BuildTree(ObjectBuilder& tree) {
    tree.Body(materials::Wood.WithDensity(500));
    tree.Box({{0.42f, 0}, {0.58f, 0.14f}});
    // The crown starts at 0.1 and the trunk ends at 0.14, so the two shapes overlap.
    tree.Polygon({{0.02f, 0.1f}, {0.98f, 0.1f}, {0.5f, 0.97f}});
    HasHealth(tree, 300, toughness::Timber);
    Burns(tree, fuels::Leaves);
    Breaks(tree, wreckage::Leaves, {{"splinter_long", 2}});

    // The zone is a box over a triangular crown, so its upper corners reach past the solid
    // branches.
    tree.Zone("Branches", {{0.05f, 0.12f}, {0.95f, 0.9f}}).Add<Decorator>();
}

void BuildBauble(ObjectBuilder& bauble) {
    // Goes together with the `Looks` of the sheet, as it does for the firework.
    bauble.HasLooks();
    bauble.Body(materials::Glass.WithDensity(300));
    bauble.Circle({0.5f, 0.4f}, 0.43f);
    bauble.Add<NewYearsToy>();
    HasHealth(bauble, 20, toughness::Brittle);
    Breaks(bauble, wreckage::Glints);
}

std::shared_ptr<ObjectImagesDataLibrary> BaubleLooks() {
    return MakeLooks({{{"christmas/bauble_red"}, Color::FromHex(0xE5533D)},
                      {{"christmas/bauble_gold"}, Color::FromHex(0xFFC93C)},
                      {{"christmas/bauble_blue"}, Color::FromHex(0x3F7FD6)}});
}

/// It takes off when it dies, and flies on its flame until it hits something.
void BuildFlyingBarrel(ObjectBuilder& barrel) {
    barrel.Body(materials::Wood.WithDensity(500));
    barrel.Box({{0.19f, 0.05f}, {0.81f, 0.95f}});
    HasHealth(barrel, 60, toughness::Timber);

    auto& flight = barrel.Add<BarrelFlyAnimation>();
    // The first frame is also the picture in the sheet, so the barrel looks the same before it
    // starts to move.
    flight._animatedSprites = {Sprite::Load("christmas/flying_barrel_0"), Sprite::Load("christmas/flying_barrel_1"),
                               Sprite::Load("christmas/flying_barrel_2")};
    flight._objectController = barrel.Controller();
    ParticleSystem& flame = AddFlames(barrel.GetNode(), barrel.AreaAt({{0.4f, -0.1f}, {0.6f, 0.02f}}));
    flame.Loop = true;
    flame.GetNode().SetActive(false);
    flight._flyParticle = flame;

    auto& takeOff = barrel.Add<ForceOnDestroy>();
    // The push goes to the barrel itself. It has no Breaks call and so no wreckage to throw.
    takeOff._picestoForce = {barrel.GetNode()};
    takeOff._force = {0, 40};
    // The force follows the barrel's own axes: {0, 40} lifts one that stands, but drives one that
    // lies on its side along the ground.
    takeOff._isLocal = true;
    takeOff._torqueValue = 0;
}

}  // namespace

// The ids are also used for lookups, as BuildSanta does with "flying_santa", so rename them in
// both places. Objects with several looks name their fields, since `Looks` does not directly
// follow `Build`.
ObjectSheets ChristmasObjects() {
    return {
        {.Id = "firework",
         .Name = "Firework",
         .Picture = "christmas/firework_red",
         .Build = BuildFirework,
         .Looks = FireworkLooks()},
        {"santa", "Santa", "christmas/santa", BuildSanta},
        {"flying_santa", "Flying Santa", "christmas/flying_santa", BuildFlyingSanta},
        {"christmas_tree", "Christmas Tree", "christmas/tree", BuildTree},
        {.Id = "bauble",
         .Name = "Bauble",
         .Picture = "christmas/bauble_red",
         .Build = BuildBauble,
         .Looks = BaubleLooks()},
        {"flying_barrel", "Flying Barrel", "christmas/flying_barrel_0", BuildFlyingBarrel},
    };
}

}  // namespace plonx
