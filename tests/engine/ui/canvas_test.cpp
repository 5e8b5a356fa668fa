/*
 * Draws interface graphics on a small screen and compares two answers for chosen points: the
 * colour in a captured picture and the node that a ray from there hits first. Most tests build a
 * few coloured rectangles under the root, change masks, groups, canvases or order, and ask again.
 * Red marks the graphic under test, while blue and green ones count as not drawn, since only the
 * red channel is read. Changes that switch, move or free parts are followed by a frame before the
 * check.
 */
#include "engine/physics/colliders/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas/clip_mask.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/cut_out.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/text/world_text.h"
#include "engine/ui/ui_rect.h"
#include "harness/ui_test.h"

namespace engine {
namespace {

// Half of the 400 by 400 screen that the fixture sets up, and added wherever a point counted from
// the middle becomes a screen point.
constexpr Vec2 Middle{200, 200};

/// A small black screen, on which points count from the middle.
class UiCanvas : public UiTest {
protected:
    UiCanvas() {
        Screen::SetSize(400, 400);
        Run.RunFrame();
    }

    // The new node is the last child of its parent and so lies above the siblings added before it.
    template <class T = UiImage>
    static T& Add(Node& parent, Vec2 size, Color color = colors::Red) {
        T& graphic = parent.AddChild("Graphic").template AddComponent<T>();
        graphic.Rectangle().SetSize(size);
        graphic.Color = color;
        return graphic;
    }

    // Takes a new picture on each call, so it shows changes made since the last one.
    static int RedAt(Vec2 point) {
        return Rendering::Get()
            .CaptureScreen()
            ->Pixel(RoundToInt(Middle.x + point.x), RoundToInt(Middle.y + point.y))
            .R;
    }

    /// The rectangle around the reddened pixels.
    static Rect Ink() {
        const TexturePtr picture = Rendering::Get().CaptureScreen();
        // Starts inside out, so that the first red pixel sets both corners; with no red pixel it
        // stays that way.
        Rect ink{Middle, -Middle};
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                if (picture->Pixel(x, y).R > 128) {
                    ink.Encapsulate(Vec2(x, y) - Middle);
                }
            }
        }
        return ink;
    }

    /// Checks that what is drawn and what is hit agree.
    static void ExpectCovers(const Graphic& graphic, Vec2 inside, Vec2 outside) {
        EXPECT_EQ(RedAt(inside), 255);
        EXPECT_EQ(TopGraphicAt(Middle + inside), &graphic.GetNode());
        EXPECT_EQ(RedAt(outside), 0);
        // Something else may well be hit out there, so this asks only that it is not this graphic.
        EXPECT_NE(TopGraphicAt(Middle + outside), &graphic.GetNode());
    }

    // Made before the constructor's body runs, so the first frame already has a camera.
    Camera& Eye = Scenes::Persistent().AddRoot("Camera").AddComponent<Camera>();
};

TEST_F(UiCanvas, MaskClipsUprightAndRotatedButNotACanvasWithItsOwnOrder) {
    Node& mask = Add<HitArea>(Root, {100, 100}).GetNode();
    mask.AddComponent<ClipMask>();
    UiImage& image = Add(mask, {300, 300});
    // The mask reaches 50 to each side, so its corner takes in (45, 45) but not (60, 0). Turned by
    // 45 degrees it reaches about 70.7 along the axes, and the two points change places.
    ExpectCovers(image, {45, 45}, {60, 0});

    mask.SetLocalRotation(45);
    ExpectCovers(image, {60, 0}, {45, 45});

    // This blue sheet lies over the masked image. A nested canvas with its own order lifts the
    // image above it and also out of the mask, so (100, 0) turns red.
    Add(Root, {300, 300}, colors::Blue);
    auto& nested = image.GetNode().AddComponent<Canvas>();
    nested.OverridesOrder = true;
    nested.SortingOrder = 1;
    ExpectCovers(image, {100, 0}, {190, 190});
}

TEST_F(UiCanvas, TiltSquashesChildren) {
    UiRect& parent = UiRect::Of(Root.AddChild("Tilted"));
    const UiImage& image = Add(parent.GetNode(), {200, 200});
    parent.Tilt = 60;
    // The cosine of 60 degrees halves the height: the image now ends at 50 instead of 100, while
    // its width stays. At 90 degrees it is seen edge on, and nothing is left to hit.
    ExpectCovers(image, {90, 45}, {90, 55});
    parent.Tilt = 90;
    EXPECT_EQ(TopGraphicAt(Middle), nullptr);
}

TEST_F(UiCanvas, RotatedCutOutCoversAllButItsHole) {
    auto& cutOut = Add<CutOut>(Root, {200, 40});
    cutOut.GetNode().SetLocalRotation(45);
    // The hole reaches 100 along the rising diagonal and 20 across it. The point (50, 50) is about
    // 71 along and so in the hole, while (-50, 50) is as far across and covered. Beyond the end of
    // the hole, at (195, 195), it covers again, far outside its own rectangle.
    ExpectCovers(cutOut, {-50, 50}, {50, 50});
    ExpectCovers(cutOut, {195, 195}, {0, 0});
}

TEST_F(UiCanvas, DrawingAndHitsFollowChildrenSwitchedMovedAddedAndChangedBetweenFrames) {
    UiRect& panel = UiRect::Of(Root.AddChild("Panel"));
    UiImage& back = Add(panel.GetNode(), {200, 200}, colors::Blue);
    UiImage& front = Add(panel.GetNode(), {100, 100});
    // The node on top and the redness are given apart because they can differ: a group that lets
    // rays through is still drawn.
    const auto expectTop = [&](const Graphic* top, int red) {
        Run.RunFrame();
        EXPECT_EQ(TopGraphicAt(Middle), top ? &top->GetNode() : nullptr);
        EXPECT_EQ(RedAt({}), red);
    };
    expectTop(&front, 255);
    front.GetNode().SetActive(false);
    expectTop(&back, 0);
    front.GetNode().SetActive(true);
    front.GetNode().SetAsFirstSibling();
    expectTop(&back, 0);
    front.GetNode().SetAsLastSibling();
    expectTop(&front, 255);
    // The red front is still seen, but the ray now passes through it to the blue one behind.
    front.GetNode().AddComponent<FadeGroup>().BlocksRays = false;
    expectTop(&back, 255);
    UiImage& added = Add(panel.GetNode(), {50, 50}, colors::Green);
    expectTop(&added, 0);
    added.GetNode().Destroy();
    expectTop(&back, 255);
    panel.GetNode().SetActive(false);
    expectTop(nullptr, 0);
}

TEST_F(UiCanvas, GroupsMultiplyAlphaAndBlockRaysUntilToldNotTo) {
    UiImage& image = Add(Root, {100, 100});
    auto& outer = Root.AddComponent<FadeGroup>();
    outer.Alpha = 0.5f;
    image.GetNode().AddComponent<FadeGroup>().Alpha = 0.5f;
    // Half of a half leaves a quarter of 255, which is about 64.
    EXPECT_NEAR(RedAt({}), 64, 2);

    outer.Alpha = 0;
    // Alpha alone does not stop hits: an invisible graphic still blocks rays until its group is
    // told not to.
    EXPECT_EQ(TopGraphicAt(Middle), &image.GetNode());
    outer.BlocksRays = false;
    EXPECT_EQ(TopGraphicAt(Middle), nullptr);
    outer.BlocksRays = true;
    image.SetEnabled(false);
    EXPECT_EQ(TopGraphicAt(Middle), nullptr);
}

// A node keeps what the walks found on it from frame to frame; parts that are added or freed later count at once.
TEST_F(UiCanvas, PartsAddedOrFreedAfterTheFirstFramesCountAtOnce) {
    UiImage& image = Add(Root, {100, 100});
    Node& node = image.GetNode();
    ExpectCovers(image, {0, 0}, {60, 0});

    auto& group = node.AddComponent<FadeGroup>();
    group.Alpha = 0;
    group.BlocksRays = false;
    EXPECT_EQ(RedAt({}), 0);
    EXPECT_EQ(TopGraphicAt(Middle), nullptr);
    group.Destroy();
    // Destroying takes effect by the end of a frame, so one is run before the checks; added parts
    // above are checked without one.
    Run.RunFrame();
    ExpectCovers(image, {0, 0}, {60, 0});

    node.AddComponent<ClipMask>();
    UiImage& inside = Add(node, {300, 300});
    ExpectCovers(inside, {45, 45}, {60, 0});
    // Only the image goes; its node and the mask on it remain and still clip the child.
    image.Destroy();
    Run.RunFrame();
    ExpectCovers(inside, {45, 45}, {60, 0});

    auto& nested = inside.GetNode().AddComponent<Canvas>();
    nested.OverridesOrder = true;
    // Out of the mask the image shows its full half width of 150, so 60 is inside and 160 outside.
    ExpectCovers(inside, {60, 0}, {160, 0});
    nested.Destroy();
    Run.RunFrame();
    ExpectCovers(inside, {45, 45}, {60, 0});
}

TEST_F(UiCanvas, FillAmountDrawsThePartThatItNames) {
    struct Case {
        FillFrom From;
        Vec2 Drawn;
        Vec2 Empty;
    };
    UiImage& image = Add(Root, {200, 200});
    image.Sprite = Sprite::Disc();
    // Of 200 pixels this fills 60: from the left up to x = -40, from the top down to y = 40.
    // Around the centre it fills 108 degrees from the top, which takes in (60, -10) at about 99
    // degrees but not (60, -30) at about 117. The point (-95, 95) is within the angle, but outside
    // the disc.
    image.FillAmount = 0.3f;
    for (const Case& test : {Case{FillFrom::Left, {-50, 0}, {-30, 0}}, Case{FillFrom::Top, {0, 50}, {0, 30}},
                             Case{FillFrom::TopClockwise, {60, -10}, {60, -30}},
                             Case{FillFrom::TopAnticlockwise, {-60, -10}, {-95, 95}}}) {
        image.FillFrom = test.From;
        EXPECT_EQ(RedAt(test.Drawn), 255);
        EXPECT_EQ(RedAt(test.Empty), 0);
    }
}

TEST_F(UiCanvas, CameraCanvasCoversTheViewWhereverTheCameraIs) {
    Root.RequireComponent<Canvas>().Mode = CanvasMode::Camera;
    Eye.GetNode().SetPosition({30, -7});
    UiImage& image = Add(Root, {100, 100});
    image.Rectangle().SetAnchoredPosition({100, 0});
    Run.RunFrame();

    // The image spans 50 to 150 across, counted from the middle of the screen, although the camera
    // stands elsewhere.
    ExpectCovers(image, {140, 40}, {40, 0});
    EXPECT_TRUE(IsNear(image.Rectangle().LocalToScreen({}), Middle + Vec2{100, 0}));
}

TEST_F(UiCanvas, RayMeetsGraphicsFromTheTopThenCollidersInDrawingOrder) {
    const auto addBall = [](int order) {
        Node& ball = Scenes::Persistent().AddRoot("Ball");
        // Two colliders on one node, which must still appear only once among the hits.
        ball.AddComponent<CircleCollider>();
        ball.AddComponent<CircleCollider>();
        ball.AddComponent<SpriteRenderer>().SortingOrder = order;
        return &ball;
    };
    Eye.GetNode().AddComponent<WorldRaycaster>();
    const std::vector balls{addBall(1), addBall(3), addBall(2)};
    Node* parent = &Add(Root, {50, 50}).GetNode();
    Node* child = &Add(*parent, {50, 50}).GetNode();
    Node* sibling = &Add(Root, {50, 50}).GetNode();

    std::vector<Node*> hits;
    RaycastScreen(Middle, hits);

    // The last sibling is on top and a child lies above its parent. The balls follow by falling
    // sorting order, 3, 2, 1, and not in the order in which they were made.
    EXPECT_EQ(hits, (std::vector{sibling, child, parent, balls[1], balls[2], balls[0]}));
}

TEST_F(UiCanvas, TextIsCentredAtTheSameSizeInTheInterfaceAndInTheWorld) {
    auto& label = Add<UiText>(Root, {300, 300});
    label.Style.Size = 100;
    label.SetText("H");
    const Rect inInterface = Ink();
    EXPECT_NEAR(inInterface.Height(), 71, 2);
    EXPECT_TRUE(IsNear(inInterface.Center(), {}, 2));

    // Switched off so that the ink measured next is that of the sign alone.
    label.SetEnabled(false);
    auto& sign = Scenes::Persistent().AddRoot("Sign").AddComponent<WorldText>();
    // A size of 100 in the interface matches 2.5 in the world, so a world unit is 40 pixels here,
    // the factor used for the bounds below.
    sign.Style.Size = 2.5f;
    sign.SetText("H");
    EXPECT_TRUE(IsNear(Ink().Min, inInterface.Min, 1.5f));
    EXPECT_TRUE(sign.LocalBounds().Contains(inInterface.Max / 40.0f));
}

TEST_F(UiCanvas, LinksAreFoundOnlyInTaggedText) {
    auto& label = Add<UiText>(Root, {300, 300});
    label.SetText("plain words\n<link=page>linked words</link>");
    EXPECT_EQ(label.VisibleText(), label.Text());
    // Until tags are read they are plain visible text, so there is no link to find even on the
    // second line.
    EXPECT_EQ(label.LinkAt(Middle - Vec2{0, 16}), nullptr);

    label.ReadsTags = true;
    const TextLink* link = label.LinkAt(Middle - Vec2{0, 16});
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Id, "page");
    EXPECT_EQ(label.LinkAt(Middle + Vec2{0, 16}), nullptr);
    // On the line of the link, but left of its centred words: only the words themselves count.
    EXPECT_EQ(label.LinkAt(Middle - Vec2{140, 16}), nullptr);
}

}  // namespace
}  // namespace engine
