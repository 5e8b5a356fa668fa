/*
 * Fills a basin in the ground with water or lava. A Brew holds the look and the physical settings
 * of one liquid, and AddPool turns it into a node whose trigger collider, buoyancy effector, wave
 * controller and liquid component refer to each other. That node sits at the middle of the basin's
 * floor, so heights inside a pool are measured up from the floor and not down from the rim. Lava
 * takes the same path first and then adds balls, heat and glow to the node that AddPool made.
 */
#include "authored/locations/pool.h"

#include "authored/locations/scenery.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/physics/effectors/buoyancy_effector.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/shape_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/locations/liquids/lava_ball_particle.h"
#include "game/locations/liquids/liquid.h"
#include "game/locations/liquids/liquid_shape_controller.h"
#include "game/locations/liquids/liquid_spring.h"
#include "game/objects/temperature/trigger_zone_temperature_changer.h"

namespace plonx {

namespace {

/// How far below the rim the surface lies.
constexpr float Freeboard = 0.12f;
// Both the divisor that turns a pool's width into its number of waves and the diameter of each
// spring's trigger.
constexpr float WaveSpacing = 0.16f;
// Reached when the surface is 16 units wide, since 16 / 0.16 = 100; a wider pool gets no more
// waves.
constexpr int MostWaves = 100;
constexpr int SplashCount = 8;
constexpr float FillPixelsPerUnit = 200;
/// In front of every object, so that what sinks is seen through the liquid.
constexpr int LiquidOrder = -100;

/// What one kind of liquid is and looks like.
struct Brew {
    std::string Name;
    std::string Fill;
    Color Foam;
    Color Crest;
    Color Droplets;
    /// The far side of the basin.
    Color Backdrop;
    // Water leaves this at its default, while lava sets an unlit one.
    engine::Material Material;
    LiquidSettings Settings;
};

Brew Water() {
    return {.Name = "Water",
            .Fill = "scenery/water",
            .Foam = Color::FromHex(0xF2FDFF),
            .Crest = Color::FromHex(0x8FE6F2).WithAlpha(0.55f),
            .Droplets = Color::FromHex(0xE0F8FF),
            .Backdrop = Color::FromHex(0x2F86B8),
            .Settings = {.Density = 1050,
                         .LinearDrag = 260,
                         .AngularDrag = 20,
                         .WaterlineStiffness = 0.04f,
                         .WaterlineDamping = 0.15f,
                         .WaterlineSpread = 0.03f,
                         .WaterlineResistance = 55}};
}

// Denser than water and with more than three times its linear drag. AngularDrag is left out, so it
// keeps the default of LiquidSettings.
Brew Lava() {
    return {.Name = "Lava",
            .Fill = "scenery/lava",
            .Foam = Color::FromHex(0xFFF1A8),
            .Crest = Color::FromHex(0xFFC93C),
            .Droplets = Color::FromHex(0xFFD24D),
            .Backdrop = Color::FromHex(0xC93A22),
            .Material = Material::Unlit(),
            .Settings = {.Density = 1700,
                         .LinearDrag = 900,
                         .WaterlineStiffness = 0.015f,
                         .WaterlineDamping = 0.22f,
                         .WaterlineSpread = 0.035f,
                         .WaterlineResistance = 60}};
}

/// From the middle of the basin's floor: bottom left, top left, top right, bottom right.
std::vector<Vec2> Corners(const Basin& basin, float freeboard) {
    // Half the floor's width: rims at -5 and 5 with banks 1 wide give 5 - 1 = 4. The two banks
    // together must be narrower than the basin, or this turns negative and the corners cross.
    const float floor = (basin.RightRim - basin.LeftRim) / 2 - basin.BankWidth;
    const float level = basin.Depth - freeboard;
    // A bank covers its whole width over the whole depth, so at the liquid's level it has covered
    // only that share of it. With a depth of 2 and a freeboard of 0.12 the level is 1.88, and the
    // half width there is 4 + 1 * 1.88 / 2 = 4.94. The depth must not be 0, and must exceed the
    // freeboard for the level to lie above the floor.
    const float top = floor + basin.BankWidth * level / basin.Depth;
    return {{-floor, 0}, {-top, level}, {top, level}, {floor, 0}};
}

// The recipe for the template that AddPool gives to the wave controller. Two springs set
// WaveSpacing apart have triggers that just touch.
void BuildSpring(Node& root) {
    root.SetTag(tags::WaterSpring);
    auto& trigger = root.AddComponent<CircleCollider>();
    trigger.SetRadius(WaveSpacing / 2);
    trigger.SetTrigger(true);
    root.AddComponent<LiquidSpring>()._trigger = trigger;
}

// Sets what splashes and lava balls have in common; the callers add how the drops are thrown.
ParticleSystem& AddDrops(Node& pool, std::string name, const Brew& brew) {
    auto& drops = pool.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    drops.StartColor = brew.Droplets;
    drops.Material = brew.Material;
    drops.SortingLayer = SortingLayer::Effects;
    // One step behind the surface, so the liquid is drawn over drops that are still inside it.
    drops.SortingOrder = LiquidOrder - 1;
    return drops;
}

ParticleSystem& AddSplash(Node& pool, const Brew& brew) {
    ParticleSystem& splash = AddDrops(pool, "Splash", brew);
    splash.Duration = 0.1f;
    // The inner braces make one burst with default values; a single pair would leave the list
    // empty.
    splash.Bursts = {{}};
    splash.Radius = 0.04f;
    splash.Spread = 60;
    splash.Speed = {3.5f, 8};
    splash.Lifetime = 0.6f;
    splash.Size = {0.03f, 0.075f};
    splash.DieInTrigger = true;
    return splash;
}

// Uses the same corners as the surface but lies in the background layer, so objects in the pool
// appear between the two.
void AddBackdrop(Node& pool, const Basin& basin, const Brew& brew) {
    auto& backdrop = pool.AddChild("Backdrop").AddComponent<ShapeRenderer>();
    backdrop.Spline = Spline::Polygon(Corners(basin, Freeboard));
    backdrop.Profile = std::make_shared<ShapeProfile>(ShapeProfile{.FillColor = brew.Backdrop});
    backdrop.Material = brew.Material;
    backdrop.SortingLayer = SortingLayer::Background;
    // Comes before the ground in the same layer, so the ground covers whatever reaches over the
    // banks.
    backdrop.SortingOrder = scenery_order::Basin;
}

ShapeRenderer& AddSurface(Node& pool, const std::vector<Vec2>& corners, const Brew& brew) {
    constexpr float SteepestWave = 80;
    auto& shape = pool.AddComponent<ShapeRenderer>();
    shape.Spline = Spline::Polygon(corners);
    shape.CurveSteps = 2;
    // The broad, translucent crest and the thin foam line share one slope limit, so they follow
    // the same parts of the outline.
    shape.Profile = std::make_shared<ShapeProfile>(ShapeProfile{
        .Fill = Sprite::Load(brew.Fill, {.PixelsPerUnit = FillPixelsPerUnit, .Wrap = TextureWrap::Repeat}),
        .Edges = {{.Color = brew.Crest, .Thickness = 0.09f, .Offset = -0.5f, .MaxSlope = SteepestWave},
                  {.Color = brew.Foam, .Thickness = 0.028f, .MaxSlope = SteepestWave}},
    });
    shape.Material = brew.Material;
    shape.SortingLayer = SortingLayer::Effects;
    shape.SortingOrder = LiquidOrder;
    return shape;
}

LiquidShapeController& AddPool(Node& root, const Basin& basin, const Brew& brew) {
    // This is the origin that Corners counts from: rims at 4 and 10 and a depth of 2 put the node
    // at (7, -2).
    Node& pool = root.AddChild(brew.Name, {(basin.LeftRim + basin.RightRim) / 2, -basin.Depth});
    pool.SetTag(tags::EnvironmentLiquid);
    pool.SetLayer(GameObjectPhysicsLayer::Water);
    AddBackdrop(pool, basin, brew);

    const std::vector<Vec2> corners = Corners(basin, Freeboard);
    auto& collider = pool.AddComponent<PolygonCollider>();
    collider.SetPoints(corners);
    collider.SetTrigger(true);
    auto& buoyancy = pool.AddComponent<BuoyancyEffector>();
    // The second corner is the top left one, so its height is the liquid's level above the floor.
    buoyancy.SurfaceLevel = corners[1].y;

    auto& waves = pool.AddComponent<LiquidShapeController>();
    waves.IgnoreObjectsVelocityLessThen = 0.5f;
    waves.IgnoreObjectsMassLessThen = 0.3f;
    waves._shapeController = AddSurface(pool, corners, brew);
    waves._waterCollider = collider;
    waves._waterEffector = buoyancy;
    waves._wavePointPrefab = MakeTemplate("Spring", BuildSpring);
    // The third corner is the top right one, and twice its x is the width of the surface. A width
    // of 9.88 gives 61.75, so 62 waves; a width of 20 would give 125 and is held at 100.
    waves._wavesCount = std::min(RoundToInt(2 * corners[2].x / WaveSpacing), MostWaves);
    waves._height = 1;
    for (int i = 0; i < SplashCount; ++i) {
        waves._splashParticles.emplace_back(AddSplash(pool, brew));
    }
    // Takes no arguments, so what it works from has to be in the controller's fields before this
    // call.
    waves.SetWaves();

    auto& liquid = pool.AddComponent<Liquid>();
    // A copy for this pool alone, so changing the settings of one pool leaves the others as they
    // are.
    liquid._settingsPreset = std::make_shared<LiquidSettings>(brew.Settings);
    liquid._liquidShapeController = waves;
    return waves;
}

void AddLavaBalls(LiquidShapeController& waves, const Basin& basin) {
    constexpr float BirthDepth = 0.4f;
    ParticleSystem& balls = AddDrops(waves.GetNode(), "LavaBalls", Lava());
    // Below the surface, so the balls rise out of the liquid. A depth of 2 puts their birth 1.48
    // above the floor; a basin shallower than 0.52 would put it under the floor.
    balls.GetNode().SetLocalPosition({0, basin.Depth - Freeboard - BirthDepth});
    balls.Sprite = Sprite::Load("scenery/lava_ball");
    // Replaces the droplet colour set by AddDrops, because a white tint leaves the picture's own
    // colours unchanged.
    balls.StartColor = colors::White;
    balls.PlayOnEnable = true;
    balls.Loop = true;
    balls.Rate = 1.6f;
    // The width of the floor and not of the surface, which keeps the births clear of the sloping
    // banks.
    balls.Area = {basin.RightRim - basin.LeftRim - 2 * basin.BankWidth, 0};
    balls.Spread = 14;
    balls.Speed = {3, 3.7f};
    balls.GravityModifier = 0.5f;
    balls.Lifetime = 1.5f;
    balls.Size = {0.1f, 0.2f};
    balls.ColorOverLife = ColorGradient::FadeOut(0.9f);

    auto& ripples = balls.GetNode().AddComponent<LavaBallParticle>();
    ripples._shapeController = waves;
    ripples._particle = balls;
    ripples._lavaSpringVelocity = 1;
}

// Belongs on the pool's own node, because that is where AddPool put the trigger collider that
// bounds the zone.
void AddLavaHeat(Node& pool) {
    auto& heat = pool.AddComponent<TriggerZoneTemperatureChanger>();
    heat._targetTemperature = 900;
    heat._temperatureChangeSpeed = 300;
}

void AddLavaGlow(Node& pool, const Basin& basin) {
    constexpr float Height = 3;
    constexpr float Overhang = 3;
    // The pool's origin is on the floor, so this height brings the glow up to the rim.
    auto& glow = pool.AddChild("Glow", {0, basin.Depth}).AddComponent<SpriteRenderer>();
    glow.SetSprite(Sprite::Glow());
    glow.SetSize(Vec2(basin.RightRim - basin.LeftRim + 2 * Overhang, Height));
    glow.Color = Color::FromHex(0xFF8A2B).WithAlpha(0.5f);
    glow.Material = Material::Glowing();
    glow.SortingLayer = SortingLayer::Background;
    // Behind the backdrop and the ground, which hide whatever part of the glow lies below the rim.
    glow.SortingOrder = scenery_order::Basin - 1;
}

}  // namespace

// Measured from the ground's height of 0, unlike Corners. Rims at 4 and 10, a depth of 2 and banks
// 1 wide give (4, 0), (5, -2), (9, -2) and (10, 0).
std::vector<Vec2> Basin::Relief() const {
    return {{LeftRim, 0}, {LeftRim + BankWidth, -Depth}, {RightRim - BankWidth, -Depth}, {RightRim, 0}};
}

void AddWater(Node& root, const Basin& basin) {
    AddPool(root, basin, Water());
}

void AddLava(Node& root, const Basin& basin) {
    LiquidShapeController& waves = AddPool(root, basin, Lava());
    AddLavaBalls(waves, basin);
    AddLavaHeat(waves.GetNode());
    AddLavaGlow(waves.GetNode(), basin);
}

}  // namespace plonx
