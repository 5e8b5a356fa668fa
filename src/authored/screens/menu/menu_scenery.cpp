/*
 * Builds the backdrop of the menu: a camera, wide bands of sky, hills and ground, and a stage of
 * props and moving puppets. Positions are given in art pixels and pass through Units on their way
 * into the scene, with y = 0 on the ground line. Stand places one picture by the middle of its
 * foot, and Band and Stack build on it. Movement comes from endless tweens and swings that are
 * started once here. The order of the Add calls matters, because a later picture covers an earlier
 * one.
 */
#include "authored/screens/menu/menu_scenery.h"

#include "authored/screens/menu/marionette.h"
#include "authored/screens/menu/menu_layout.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/screen.h"

namespace plonx {

namespace {

using enum BoneType;

// The scene is laid out in pixels of the art, and the screen shows 1080 of them from top to bottom.
constexpr float PixelsPerUnit = 400;
constexpr float ViewHeight = theme::ReferenceHeight;
/// From the bottom of the screen.
constexpr float GroundLevel = 216;
/// Enough for the widest screen.
constexpr float LandWidth = 5760;
/// Things that touch share an outline.
constexpr float Outline = 5;

// Turns art pixels into scene units: {200, -100} becomes {0.5, -0.25}.
constexpr Vec2 Units(Vec2 pixels) {
    return {pixels.x / PixelsPerUnit, pixels.y / PixelsPerUnit};
}

/// Adds a picture that stands on the point, in front of those added before it.
SpriteRenderer& Stand(Node& parent, const std::string& art, Vec2 point, float scale = 1) {
    auto& renderer = parent.AddChild(art, Units(point)).AddComponent<SpriteRenderer>();
    // Dividing by the scale packs more pixels into a unit, so a scale of 0.8 gives 500 pixels per
    // unit and a picture at 80% of its size. The node's own scale stays untouched.
    renderer.SetSprite(Sprite::Load(art, {.Pivot = {0.5f, 0}, .PixelsPerUnit = PixelsPerUnit / scale}));
    return renderer;
}

/// Adds a picture that repeats across the whole land.
SpriteRenderer& Band(Node& parent, const std::string& art, Vec2 bottom, float scale) {
    auto& renderer = Stand(parent, "scenery/meadow/" + art, bottom, scale);
    // The wrap mode belongs to the sprite's settings, so the band gets a variant of the sprite
    // that repeats sideways. Tiling needs it.
    SpriteSettings settings = renderer.Sprite()->Settings();
    settings.Wrap = TextureWrap::RepeatX;
    renderer.SetSprite(renderer.Sprite()->With(settings));
    renderer.Fill = SpriteFill::Tiled;
    // Only the width is replaced, by 5760 / 400 = 14.4 units. The height is the one that the
    // scaled sprite gave the renderer.
    renderer.SetSize(Vec2(LandWidth / PixelsPerUnit, renderer.Size().y));
    return renderer;
}

/// Stands each picture on the one before, and returns the top of the last.
Vec2 Stack(Node& parent, Vec2 point, std::initializer_list<const char*> arts) {
    for (const char* art : arts) {
        // The next picture starts one outline lower than this one's top edge, so that the two dark
        // lines overlap. Two pictures 200 high stand at 0 and 195, and the result is 390.
        point.y += Stand(parent, art, point).Sprite()->PixelSize().y - Outline;
    }
    return point;
}

// The rise starts from where the node is now, so place the node first. A height of 150 lifts it by
// 0.375 units, and the yoyo brings it back.
void Bounce(Node& node, float height, float riseTime) {
    TweenLocalY(node, node.LocalPosition().y + (height / PixelsPerUnit), riseTime)
        .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void AddSky(Node& land) {
    constexpr float DriftTime = 240;
    SpriteRenderer& sky = Band(land, "sky", {0, 0}, 1);
    // The sky is one picture pulled over the whole area, which replaces the tiling that Band has
    // set up. Its height is 1080 - 216 + 5 = 869, from the ground line to just past the top of the
    // view.
    sky.Fill = SpriteFill::Stretch;
    sky.SetSize(Units({LandWidth, ViewHeight - GroundLevel + Outline}));
    Stand(land, "scenery/meadow/sun", {-600, 560}, 0.8f);

    // They drift by one repeat of their picture, so the loop has no jump.
    SpriteRenderer& clouds = Band(land, "clouds", {-900, 500}, 0.8f);
    TweenLocalX(clouds.GetNode(), clouds.GetNode().LocalPosition().x + clouds.Sprite()->Size().x, DriftTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

// The feet of the hills lie below the ground line, where the soil added after them covers them.
void AddHills(Node& land) {
    Band(land, "far", {-120, -230}, 0.84f);
    Band(land, "middle", {900, -280}, 0.84f);
    Band(land, "near", {0, -290}, 0.84f);
}

void AddPlants(Node& stage) {
    for (const float x : {-720.0f, 1300.0f}) {
        Stand(stage, "scenery/meadow/tree", {x, 0}, 0.62f);
    }
    Stand(stage, "scenery/meadow/fence", {520, 0}, 0.62f);
    for (const float x : {-1000.0f, 1130.0f}) {
        Stand(stage, "scenery/meadow/bush", {x, 0}, 0.62f);
    }
    for (const float x : {-830.0f, 730.0f, 1190.0f}) {
        Stand(stage, "scenery/meadow/flowers", {x, 0}, 0.62f);
    }
}

void AddGround(Node& land) {
    constexpr float SoilScale = 0.7f;
    for (const char* layer : {"ground", "topsoil"}) {
        SpriteRenderer& band = Band(land, layer, {}, SoilScale);
        // A band hangs from its bottom edge, so lowering it by its own height brings its top to
        // the ground line. The height is known only once Band has set the sprite.
        band.GetNode().SetLocalPosition({0, -band.Size().y});
    }
    auto& edge = land.AddChild("Edge").AddComponent<SpriteRenderer>();
    edge.SetSprite(Sprite::White());
    edge.SetSize(Units({LandWidth, Outline}));
    edge.Color = theme::Ink;
}

void AddJumper(Node& stage) {
    constexpr float RiseTime = 0.52f;
    const Vec2 mattress = Stack(stage, {40, 0}, {"interior/mattress"});
    // Stack's result is already one outline below the mattress's top edge, and this takes off
    // another, so the feet sink in slightly.
    const Marionette jumper(stage, "human", Units(mattress - Vec2(0, Outline)));
    for (const char* garment : {"t_shirt", "jeans", "sneakers"}) {
        jumper.Wear(garment);
    }
    // The limbs swing with the same RiseTime as the jump. A different time for any of them would
    // let the pose drift out of step with the height.
    Bounce(jumper.Root(), 150, RiseTime);
    jumper.Swing(CHEST_MID, -6, 8, RiseTime);
    jumper.Swing(HEAD_MID, -6, 12, RiseTime);
    jumper.Swing(CHIN_MID, 0, -16, RiseTime);
    jumper.Swing(UPPERARM_FRONT, -25, -125, RiseTime);
    jumper.Swing(UPPERARM_BACK, 30, 105, RiseTime);
    jumper.Swing(FOREARM_BACK, 20, 30, RiseTime);
    jumper.Swing(THIGH_FRONT, 8, -22, RiseTime);
    jumper.Swing(SHIN_FRONT, -12, -60, RiseTime);
    jumper.Swing(THIGH_BACK, 14, 60, RiseTime);
    jumper.Swing(SHIN_BACK, -18, -65, RiseTime);
}

void AddSitter(Node& stage) {
    constexpr float DangleTime = 0.9f;
    /// From the seat to the point under its feet, were it standing.
    constexpr Vec2 SeatToFeet{36, -116};
    Stack(stage, {-445, 0}, {"containers/crate", "containers/crate", "playroom/rubber_duck"});
    const Vec2 seat = Stack(stage, {-300, 0}, {"containers/crate"});
    // A marionette is placed by its feet even when it sits. From a seat at {-300, y} its root goes
    // to {-264, y - 116}, which puts the hips on the crate once the thighs are turned.
    const Marionette sitter(stage, "skeleton", Units(seat + SeatToFeet));
    sitter.Turn(THIGH_FRONT, 88);
    sitter.Turn(THIGH_BACK, 92);
    sitter.Turn(UPPERARM_FRONT, -12);
    sitter.Turn(UPPERARM_BACK, 20);
    sitter.Turn(FOREARM_BACK, 40);
    sitter.Swing(SHIN_FRONT, -85, -45, DangleTime);
    sitter.Swing(SHIN_BACK, -45, -90, DangleTime);
    sitter.Swing(HEAD_MID, 2, 14, 2 * DangleTime);
}

void AddWaver(Node& stage) {
    constexpr float WaveTime = 0.35f;
    const Marionette waver(stage, "alien", Units({345, 0}));
    // The mirrored root turns the whole figure to face the other way, so the angles below are
    // written as for an unmirrored one.
    waver.Root().SetLocalScale({-1, 1, 1});
    waver.Turn(UPPERARM_BACK, 90);
    waver.Turn(UPPERARM_FRONT, -22);
    waver.Turn(FOREARM_FRONT, 35);
    waver.Swing(FOREARM_BACK, 25, 70, WaveTime);
    waver.Swing(HEAD_MID, 4, 10, 3 * WaveTime);
}

void AddToys(Node& stage) {
    Bounce(Stand(stage, "playroom/ball_beach", {-590, 0}).GetNode(), 190, 0.6f);
    Stack(stage, {-920, 0}, {"construction/traffic_cone"});
    Stack(stage, {480, 0}, {"containers/explosive_barrel", "plants/watermelon"});
    Stack(stage, {612, 0}, {"playroom/block_blue", "playroom/block_yellow", "playroom/block_red"});
    Stack(stage, {880, 0}, {"playroom/wagon_red"});
    Stack(stage, {1070, 0}, {"playroom/teddy"});
}

void AddTitle(Node& land) {
    constexpr Vec2 Bottom{0, 590};
    constexpr float FloatTime = 1.8f;
    Node& title = Stand(land, "brand/logo", Bottom, 0.84f).GetNode();
    // The target is a position and not an offset: the logo floats between 590 and 602 pixels above
    // the ground line.
    TweenLocalY(title, Units(Bottom + Vec2(0, 12)).y, FloatTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

}  // namespace

void BuildMenuScenery(Scene& scene) {
    // The camera looks at 540 - 216 = 324 pixels above the ground line, which leaves 216 pixels of
    // soil at the foot of the view.
    auto& camera = scene.AddRoot("Camera", Units({0, (ViewHeight / 2) - GroundLevel})).AddComponent<Camera>();
    // The orthographic size is half the height of the view: 1080 / 400 / 2 = 1.35 units.
    camera.OrthographicSize = ViewHeight / PixelsPerUnit / 2;
    camera.Background = theme::Sky;
    camera.Lit = false;

    Node& land = scene.AddRoot("Scenery");
    // The action takes place in the middle of what the side panel leaves free.
    Node& stage = land.AddChild("Stage", Units({-menu_layout::SidePanelWidth / 2, 0}));
    AddSky(land);
    AddHills(land);
    AddPlants(stage);
    AddGround(land);
    AddTitle(land);
    AddToys(stage);
    AddSitter(stage);
    AddJumper(stage);
    AddWaver(stage);
}

}  // namespace plonx
