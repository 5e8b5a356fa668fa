/*
 * Builds small scenes or draw lists and checks the order in which renderers are drawn and the
 * pixels that come out. The order tests compare DrawOrder with a list written by hand or sorted
 * afresh, from the back to the front. The others place flat colours so that one pixel tells
 * whether a rule for cameras, lights, clipping, lines, shapes or captures held. Positions double
 * as pixels under the fixture's camera, except in captures of another size.
 */
#include <algorithm>
#include <functional>

#include "engine/render/lights/light.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/shape_renderer.h"
#include "engine/render/renderers/trail_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

using namespace colors;
using SceneDrawing = RenderTest;
using Order = std::vector<Renderer*>;

constexpr Color Grey{0.4f, 0.4f, 0.4f};

TEST_F(SceneDrawing, GroupsNestAndFollowChangesToTheHierarchy) {
    Node& object = AddNode({50, 50});
    SpriteRenderer& body = AddBox(object, {20, 20}, Red);
    body.SortingOrder = 9;
    Node& held = object.AddChild("Held");
    SpriteRenderer& item = AddBox(held, {20, 20}, Green);
    item.SortingOrder = 20;
    SpriteRenderer& loose = AddBox(AddNode({50, 50}), {20, 20}, Blue);
    loose.SortingOrder = 5;
    DrawOrder& order = DrawOrder::Get();
    EXPECT_EQ(order.Renderers(), (Order{&loose, &body, &item}));

    auto& group = object.AddComponent<SortingGroup>();
    held.AddComponent<SortingGroup>().SortingOrder = 6;
    // The object's group now sorts as one against the loose box, whose 5 puts it in front. Inside,
    // the held group's 6 stands for the item, whose own 20 no longer counts against the body's 9.
    EXPECT_EQ(order.Renderers(), (Order{&item, &body, &loose}));
    EXPECT_TRUE(IsDrawnBehind(held, object));
    EXPECT_FALSE(IsDrawnBehind(loose.GetNode(), object));
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Blue));

    group.SetEnabled(false);
    // Without the outer group the held one competes directly: 5, 6, 9.
    EXPECT_EQ(order.Renderers(), (Order{&loose, &item, &body}));
    group.SetEnabled(true);
    group.SortingLayer = SortingLayer::Front;
    held.SetParent(nullptr);
    // The same order for another reason: the held node has left the group and sorts by its 6 after
    // the loose box's 5, while the body is last because its group is on the front layer.
    EXPECT_EQ(order.Renderers(), (Order{&loose, &item, &body}));

    group.Destroy();
    held.Destroy();
    _runtime.RunFrame();
    body.SortingOrder = loose.SortingOrder;
    // With equal sorting orders the depth decides, and the greater Z is drawn first.
    loose.GetNode().SetZ(1);
    EXPECT_EQ(order.Renderers(), (Order{&loose, &body}));
}

// The order is kept from frame to frame, and mended where a few members move or arrive, and sorted anew where many do.
TEST_F(SceneDrawing, OrderStaysSortedAsMembersMoveArriveAndLeave) {
    std::vector<SpriteRenderer*> boxes;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            boxes.push_back(&AddBox(AddNode({50, 50}), {2, 2}));
            // Runs through 2, 4, 1, 3, 0 and repeats, so many boxes share an order and the ties
            // are tested too.
            boxes.back()->SortingOrder = static_cast<int>(boxes.size() * 7 % 5);
        }
    };
    const auto sorted = [&] {
        Order expected;
        for (SpriteRenderer* box : boxes) {
            if (box->IsActiveAndEnabled()) {
                expected.push_back(box);
            }
        }
        // This sort does not keep equal elements in place, so the comparison with the kept order
        // relies on IsDrawnBefore telling two boxes with the same sorting order apart.
        std::ranges::sort(expected, [](const Renderer* a, const Renderer* b) { return a->IsDrawnBefore(*b); });
        return expected;
    };
    DrawOrder& order = DrawOrder::Get();
    add(30);
    ASSERT_EQ(order.Renderers(), sorted());

    struct Change {
        const char* What;
        std::function<void()> Make;
    };
    // The changes build on one another and must stay in this sequence: the arrivals bring the 30
    // boxes to 56, which makes index 40 valid, and box 20 can come back only because every fourth
    // box has left.
    const std::vector<Change> changes{
        {"one arrives", [&] { add(1); }},
        {"a few arrive", [&] { add(5); }},
        {"many arrive", [&] { add(20); }},
        {"one moves back", [&] { boxes[3]->SortingOrder = -1; }},
        {"one moves forward", [&] { boxes[4]->SortingOrder = 9; }},
        {"a few change depth",
         [&] {
             for (const std::size_t i : {2, 11, 17}) {
                 boxes[i]->GetNode().SetZ(static_cast<float>(i));
             }
         }},
        {"all turn round",
         [&] {
             for (SpriteRenderer* box : boxes) {
                 box->SortingOrder = -box->SortingOrder;
             }
         }},
        {"another moves back", [&] { boxes[40]->SortingOrder = -9; }},
        {"some leave",
         [&] {
             for (std::size_t i = 0; i < boxes.size(); i += 4) {
                 boxes[i]->SetEnabled(false);
             }
         }},
        {"one comes back", [&] { boxes[20]->SetEnabled(true); }},
    };
    for (const Change& change : changes) {
        change.Make();
        EXPECT_EQ(order.Renderers(), sorted()) << change.What;
    }
}

TEST_F(SceneDrawing, CamerasStackByDepthSeeTheirLayersAndRoll) {
    AddBox(AddNode({80, 50}), {10, 10}, Red);
    Node& badge = AddNode({1000, 0});
    badge.SetLayer(5);
    AddBox(badge, {2, 2}, Green);
    auto& overlay = AddNode({1000, 0}).AddComponent<Camera>();
    overlay.Depth = 10;
    overlay.CullingMask = MaskOf(5);
    // Without a background this camera leaves the picture of the one below it standing.
    overlay.Background.reset();
    AddBox(AddNode({1003, 0}), {2, 2}, Blue);

    _camera.GetNode().SetRotation(90);
    EXPECT_EQ(Camera::Main(), &_camera);
    // The box is 30 to the right of the camera's centre; with the camera turned by 90 degrees it
    // appears 30 below it, at 50, 20.
    EXPECT_LT(Distance(_camera.WorldToScreen({80, 50}), {50, 20}), 1e-3f);
    EXPECT_LT(Distance(_camera.ViewportToWorld({0.5f, 0.2f}), {80, 50}), 1e-3f);
    Shoot();
    EXPECT_TRUE(Shows(50, 20, Red));
    EXPECT_TRUE(Shows(50, 50, Green));
    // Black on two counts: the red box has rolled away from here, and the blue one beside the
    // badge is on a layer that the overlay does not show.
    EXPECT_TRUE(Shows(80, 50, Black));
}

TEST_F(SceneDrawing, LightsAddUpOnTheWorldOnly) {
    AddBox(AddNode({50, 50}), {100, 100}, Grey);
    AddBox(AddNode({90, 10}), {10, 10}, Grey).Material = Material::Unlit();
    Rendering::Get().OnDrawOverlay.Subscribe(
        &_camera, [](DrawList& list) { list.AddQuad({{0, 0}, {5, 5}}, {}, {}, {.Tint = Grey}); });
    auto& sun = AddNode().AddComponent<GlobalLight>();
    sun.Intensity = 1.5f;
    Shoot();
    EXPECT_TRUE(Shows(50, 50, {0.6f, 0.6f, 0.6f}));

    sun.Intensity = 0.5f;
    auto& lamp = AddNode({25, 75}).AddComponent<PointLight>();
    lamp.Color = Red;
    lamp.InnerRadius = 10;
    lamp.OuterRadius = 20;
    auto& glow = AddNode({75, 75}).AddComponent<PolygonLight>();
    glow.Color = Blue;
    glow.ShapePath = {{-15, -15}, {-15, 15}, {15, 15}, {15, -15}};
    Shoot();
    // The sun gives 0.4 * 0.5 = 0.2 in each channel, and the lamp adds its full red: 0.4 * (0.5 +
    // 1) = 0.6.
    EXPECT_TRUE(Shows(25, 75, {0.6f, 0.2f, 0.2f}));
    EXPECT_TRUE(Shows(75, 75, {0.2f, 0.2f, 0.6f}));
    EXPECT_TRUE(Shows(50, 30, {0.2f, 0.2f, 0.2f}));
    // The unlit box and the overlay keep their 0.4 under both settings of the lights.
    EXPECT_TRUE(Shows(90, 10, Grey));
    EXPECT_TRUE(Shows(2, 2, Grey));
}

TEST_F(SceneDrawing, ScissorsAndStencilsNest) {
    const Rect all{{0, 0}, {100, 100}};
    DrawList list;
    list.Reset(all.Max);
    list.BeginView();
    const auto addStencil = [&](StencilSide side, const Rect& shape) {
        list.BeginStencil(side);
        list.AddQuad(shape, {}, {}, {});
        list.EndStencil();
    };
    addStencil(StencilSide::Inside, {{10, 10}, {90, 90}});
    addStencil(StencilSide::Outside, {{40, 0}, {60, 100}});
    list.AddQuad(all, {}, {}, {.Tint = Red});
    // Takes away only the inner stencil, the one that cut out the middle strip. The green quad is
    // therefore let into the strip but still held inside the outer box, and the scissor keeps it
    // below 30.
    list.PopStencil();
    list.PushScissor({{0, 0}, {100, 30}});
    list.AddQuad(all, {}, {}, {.Tint = Green});
    list.PopScissor();
    list.PopStencil();
    list.AddQuad({{0, 80}, {100, 100}}, {}, {}, {.Tint = Blue});

    _shot = Rendering::Capture(list);
    EXPECT_TRUE(Shows(20, 50, Red));
    EXPECT_TRUE(Shows(50, 50, Black));
    EXPECT_TRUE(Shows(5, 50, Black));
    EXPECT_TRUE(Shows(20, 20, Green));
    EXPECT_TRUE(Shows(50, 20, Green));
    EXPECT_TRUE(Shows(5, 20, Black));
    EXPECT_TRUE(Shows(5, 85, Blue));
}

TEST_F(SceneDrawing, LinesHaveSmoothEdgesAndThinOnesFade) {
    auto& line = AddNode().AddComponent<LineRenderer>();
    // The repeated point makes a segment of no length, which must not spoil the line.
    line.Points = {{10, 50}, {10, 50}, {90, 50}};
    line.Width = 5;
    Shoot();
    EXPECT_TRUE(Shows(50, 51, White));
    // A width of 5 around y = 50 ends at 52.5, so row 51 is covered fully, row 52 by half and row
    // 53 not at all.
    EXPECT_TRUE(Shows(50, 52, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows(50, 53, Black));

    line.Points = {{10, 50.5f}, {90, 50.5f}};
    line.Width = 0.4f;
    Shoot();
    // The line lies within row 50 and covers 0.4 of it, so white fades to 0.4.
    EXPECT_TRUE(Shows(50, 50, Grey));
}

TEST_F(SceneDrawing, TrailFollowsItsNodeAndExpires) {
    auto& trail = AddNode({10, 50}).AddComponent<TrailRenderer>();
    trail.StartWidth = trail.EndWidth = 6;
    trail.EndColor = White;
    _runtime.RunFrame();
    // The jump comes between two frames, so the pixel at 50 can only be lit by the trail drawn
    // across the gap.
    trail.GetNode().SetPosition({90, 50});
    _runtime.RunFrame();
    Shoot();
    EXPECT_TRUE(Shows(50, 50, White));
    _runtime.RunFor(trail.Duration + 0.05f);
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Black));
}

TEST_F(SceneDrawing, ConcaveShapeIsFilledEdgedOnTopAndRedrawnWhenEdited) {
    auto& shape = AddNode().AddComponent<ShapeRenderer>();
    shape.Spline = Spline::Polygon({{10, 10}, {90, 10}, {90, 80}, {60, 80}, {60, 40}, {40, 40}, {40, 80}, {10, 80}});
    shape.Profile = std::make_shared<ShapeProfile>(
        ShapeProfile{.FillColor = Blue, .Edges = {{.Color = Green, .Thickness = 6, .Offset = -0.5f, .MaxSlope = 45}}});
    Shoot();
    EXPECT_TRUE(Shows(50, 60, Black));
    // The offset of minus half the thickness puts the edge just inside the outline: from 34 to 40
    // at the floor of the notch and from 74 to 80 on the arms. The steep sides and the underside
    // get none.
    EXPECT_TRUE(Shows(50, 37, Green));
    EXPECT_TRUE(Shows(25, 77, Green));
    EXPECT_TRUE(Shows(25, 82, Black));
    EXPECT_TRUE(Shows(12, 50, Blue));
    EXPECT_TRUE(Shows(50, 12, Blue));

    // Moves the floor of the notch from 40 up to 75 in place, with no call to tell the renderer,
    // so it has to notice the edit itself.
    shape.Spline.Points[4].Position.y = shape.Spline.Points[5].Position.y = 75;
    Shoot();
    EXPECT_TRUE(Shows(50, 60, Blue));
}

TEST_F(SceneDrawing, CapturesTakeAnySizeAndLeaveOutWhatWasNotAskedFor) {
    SpriteRenderer& under = AddBox(AddNode({50, 50}), {50, 50}, Red.WithAlpha(0.5f));
    AddBox(AddNode({50, 50}), {10, 10}, Green);
    Rendering::Get().OnDrawOverlay.Subscribe(&_camera,
                                             [](DrawList& list) { list.AddQuad({{0, 0}, {100, 100}}, {}, {}, {}); });

    _shot = Rendering::Get().CaptureCamera(_camera, 40, 20);
    EXPECT_EQ(_shot->Size(), Vec2(40, 20));
    EXPECT_TRUE(Shows(20, 10, Green));
    // A pixel is now 5 units, so this one is 30 from the centre and past the red box, which ends
    // at 25. The overlay's quad would have made it white.
    EXPECT_TRUE(Shows(26, 10, Black));

    under.Material.HideDistance = 100;
    _shot = Rendering::Get().CaptureRenderers(
        Order{&under}, {.Area = {{0, 0}, {100, 100}}, .Width = 16, .Height = 16, .UseOwnMaterials = false});
    // Only the red box was asked for, so the green one in front is missing, and its half alpha
    // survives as nothing lies behind it. At 6.25 units to the pixel it spans pixels 4 to 12.
    EXPECT_TRUE(Shows(8, 8, Red.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(1, 1, Clear));
}

}  // namespace
}  // namespace engine
