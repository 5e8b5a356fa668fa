/*
 * Builds the solid world of a location under one root: ground, walls, ceiling, grid and ornaments.
 * BuildTerrain extends the relief to a surface line that runs far past the walls; AddGround turns
 * that line into a collider, a drawn shape and a mask, and AddDecals makes ornaments along it for
 * every look. The ground must be added before the decals, which search the root for a controller
 * that AddGround creates.
 */
#include "authored/locations/terrain.h"

#include "authored/locations/ornaments.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/shape_renderer.h"
#include "engine/render/renderers/sprite_mask.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/locations/environment/environment_location_decals.h"
#include "game/locations/environment/location_environment.h"
#include "game/locations/grid/location_grid.h"
#include "game/objects/decals/object_decals_controller.h"

namespace plonx {

namespace {

/// The ground is drawn well past the walls, because a camera that follows an object ignores them.
constexpr Vec2 GroundReach{SandboxSize.x / 2 + 40, SandboxSize.y / 2 + 20};
constexpr float WallThickness = 10;
constexpr PhysicsMaterial GroundSurface{.Friction = 0.7f};

/// A multiple of every spacing, so that a line always lies on the ground.
constexpr Vec2 GridOrigin{-70, -40};
constexpr float GridLineWidth = 0.014f;

// Static and tagged as part of the map, but without a shape; each caller adds its own collider.
Node& AddSolid(Node& root, std::string name, Vec2 position = {}) {
    Node& solid = root.AddChild(std::move(name), position);
    solid.SetLayer(GameObjectPhysicsLayer::SceneBounds);
    solid.SetTag(tags::Map);
    auto& body = solid.AddComponent<Body>();
    body.SetType(BodyType::Static);
    body.SetMaterial(GroundSurface);
    return solid;
}

/// The topsoil's pattern leans along the whole of a side that ends in a corner. These points keep the lean short.
std::vector<Vec2> WithPointsBesideCorners(const std::vector<Vec2>& corners) {
    constexpr float Gap = 0.5f;
    std::vector<Vec2> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Only sides longer than 1.5 are split, which leaves more than 0.5 between the two new
        // points. A side from (0, 0) to (4, 0) gains (0.5, 0) and (3.5, 0). The side that closes
        // the outline, from the last corner back to the first, is not split.
        if (Distance(corners[i - 1], corners[i]) > 3 * Gap) {
            points.push_back(MoveTowards(corners[i - 1], corners[i], Gap));
            points.push_back(MoveTowards(corners[i], corners[i - 1], Gap));
        }
        points.push_back(corners[i]);
    }
    return points;
}

EnvironmentLocationPart& AddGround(Node& root, const std::vector<Vec2>& surface) {
    std::vector<Vec2> outline = surface;
    // The surface ends at the right, so bottom right and then bottom left carry the outline round
    // without crossing it: (100, -60), then (-100, -60).
    outline.emplace_back(GroundReach.x, -GroundReach.y);
    outline.push_back(-GroundReach);

    Node& ground = AddSolid(root, "Ground");
    ground.AddComponent<PolygonCollider>().SetPoints(outline);
    auto& shape = ground.AddComponent<ShapeRenderer>();
    // The extra points lie on the sides, so the drawn ground still has the same outline as the
    // collider and the mask.
    shape.Spline = Spline::Polygon(WithPointsBesideCorners(outline));
    shape.SortingLayer = SortingLayer::Background;
    shape.SortingOrder = scenery_order::Ground;
    ground.AddComponent<SpriteMask>().SetOutline(outline);
    ground.AddComponent<ObjectDecalsController>();
    return ground.AddComponent<EnvironmentLocationPart>();
}

/// Darkens the ground with depth, from just below the deepest basin.
void AddDepthShade(Node& root) {
    constexpr float Top = -3;
    auto& shade = root.AddChild("DepthShade", {0, Top}).AddComponent<SpriteRenderer>();
    // The pivot is at the middle of the top edge, so the node's position is where the shade begins
    // and it extends downwards.
    shade.SetSprite(Sprite::Load("scenery/depth", {.Pivot = {0.5f, 1}, .Wrap = TextureWrap::Clamp}));
    // Top is negative, so the height is 60 - 3 = 57 and the shade ends level with the bottom of
    // the ground.
    shade.SetSize(Vec2(2 * GroundReach.x, GroundReach.y + Top));
    shade.SortingLayer = SortingLayer::Background;
    shade.SortingOrder = scenery_order::Grid - 1;
}

void AddWalls(Node& root) {
    // The centre of a wall lies half its thickness outside the sandbox: (120 + 10) / 2 = 65
    // sideways and (80 + 10) / 2 = 45 upwards. The inner faces are then exactly at 60 and 40.
    const Vec2 middle = (SandboxSize + WallThickness) / 2.0f;
    // A thickness more at either end makes the walls and the ceiling overlap, so the upper corners
    // have no gap.
    const Vec2 length = SandboxSize + 2 * WallThickness;
    AddSolid(root, "LeftWall", {-middle.x, 0}).AddComponent<BoxCollider>().SetSize({WallThickness, length.y});
    AddSolid(root, "RightWall", {middle.x, 0}).AddComponent<BoxCollider>().SetSize({WallThickness, length.y});
    AddSolid(root, "Ceiling", {0, middle.y}).AddComponent<BoxCollider>().SetSize({length.x, WallThickness});
}

void BuildGridLine(Node& root) {
    auto& line = root.AddComponent<LineRenderer>();
    line.Width = GridLineWidth;
    line.SortingLayer = SortingLayer::Background;
    line.SortingOrder = scenery_order::Grid;
}

void AddGrid(Node& root) {
    auto& grid = root.AddChild("Grid", GridOrigin).AddComponent<LocationGrid>();
    // One template serves the grids of all locations.
    grid._reference = Once([] { return MakeTemplate("GridLine", BuildGridLine); });
    grid._lineWidth = GridLineWidth;
    // It has no lines, unless the player has chosen a spacing.
    grid._step = 0;
    grid._graphicalStep = 0;
}

EnvironmentLocationDecals& AddDecals(Node& root, const std::vector<Vec2>& surface) {
    auto& decals = root.AddComponent<EnvironmentLocationDecals>();
    // Finds the controller that AddGround put on the ground, so the ground must already exist.
    decals.DataForSaving = {{root.GetComponentInChildren<ObjectDecalsController>(), "0"}};
    decals.decalsSpawnParent = root.AddChild("Ornaments");
    for (const Scenery& scenery : Sceneries()) {
        // Pairs a look's ornaments, made for this surface, with the view data that holds its
        // ground profile.
        decals.decalsViewData.push_back(
            {OrnamentsTemplate(scenery, surface), SceneView(scenery.Id).EnvironmentViewData});
    }
    return decals;
}

}  // namespace

void BuildTerrain(Node& root, const std::vector<Vec2>& relief) {
    BuildTerrain(root, root.AddComponent<LocationEnvironment>(), relief);
}

void BuildTerrain(Node& root, LocationEnvironment& environment, const std::vector<Vec2>& relief) {
    // Without a relief the surface is one flat line from (-100, 0) to (100, 0). The relief's
    // corners must lie between those ends, or the outline would double back on itself.
    std::vector<Vec2> surface{{-GroundReach.x, 0}};
    surface.insert(surface.end(), relief.begin(), relief.end());
    surface.emplace_back(GroundReach.x, 0);

    environment.Width = SandboxSize.x;
    environment.Height = SandboxSize.y;
    environment.EnvironmentLocationParts = {AddGround(root, surface)};
    environment.EnvironmentLocationDecals = AddDecals(root, surface);
    AddDepthShade(root);
    AddWalls(root);
    AddGrid(root);
}

// A new step must divide both 70 and 40, the distances from GridOrigin to zero, or the grid no
// longer has a line at height 0. A step of 5 fits 14 and 8 times; a step of 3 would fit neither.
std::shared_ptr<LocationGridStepsSettings> GridStepChoices() {
    return Once([] {
        return std::make_shared<LocationGridStepsSettings>(
            LocationGridStepsSettings{{{"Off", 0}, {"0.25", 0.25f}, {"0.5", 0.5f}, {"1", 1}, {"2", 2}, {"5", 5}}});
    });
}

}  // namespace plonx
