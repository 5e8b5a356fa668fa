/*
 * Draws sprites and masks and checks the result in two ways. The first tests put nodes into a
 * scene, take a picture with Shoot and ask for colours at chosen points, whose numbers follow from
 * 40 by 40 pictures placed around (50, 50). The later ones compare draw lists instead: counts for
 * a crowd, a renderer with a remembered image against a fresh one, and Draw against DrawSprite.
 * Within a test the scene lasts from shot to shot, so later expectations build on earlier changes.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/renderers/sprite_mask.h"
#include "engine/render/textures/sprite_atlas.h"
#include "render_fixture.h"

namespace engine {
namespace {

using namespace colors;
using SpriteDrawing = RenderTest;

constexpr const char* Circle = R"(<circle cx="20" cy="20" r="20" fill="#f00"/>)";
// The halves differ so that a flip, a shift or a repeat shows as a swapped colour, and blurring
// shows at the seam, x = 20.
constexpr const char* RedThenBlue = R"(<path d="M0 0h20v40H0z" fill="#f00"/><path d="M20 0h20v40H20z" fill="#00f"/>)";

SpriteRenderer& Show(Node& node, SpritePtr sprite) {
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    return renderer;
}

TEST_F(SpriteDrawing, PivotFlipAndTint) {
    SpriteRenderer& sprite = Show(AddNode({50, 50}), Art(RedThenBlue, {.Pivot = {0, 0}}));
    Shoot();
    EXPECT_TRUE(Shows(55, 55, Red));
    EXPECT_TRUE(Shows(85, 85, Blue));
    EXPECT_TRUE(Shows(45, 55, Black));

    // Unflipped, the picture spans 50 to 90, as its pivot is its corner. The flip turns it about
    // that pivot to 10 to 50, with red next to 50, and half of that red over black leaves 0.5.
    sprite.FlipX = true;
    sprite.Color = White.WithAlpha(0.5f);
    Shoot();
    EXPECT_TRUE(Shows(45, 55, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(55, 55, Black));
    EXPECT_EQ(sprite.Bounds(), (Rect{{10, 50}, {50, 90}}));
}

TEST_F(SpriteDrawing, StaysSharpWhenZoomedIn) {
    Show(AddNode({50, 50}), Art(RedThenBlue));
    Shoot();
    // The first shot has left an image made for the wide view. Stretched to the closer one, it
    // would blend red and blue across the seam at 50, and the pixels on either side would not be
    // pure.
    _camera.OrthographicSize = 12.5f;
    Shoot();
    EXPECT_TRUE(Shows(49, 50, Red));
    EXPECT_TRUE(Shows(50, 50, Blue));
}

TEST_F(SpriteDrawing, SlicedKeepsItsBorderWhileTiledAndScrolledRepeat) {
    const auto* framed = R"(<path d="M0 0h40v40H0z" fill="#f00"/><path d="M5 5h30v30H5z" fill="#00f"/>)";
    SpriteRenderer& sprite = Show(AddNode({50, 50}), Art(framed, {.Border = SpriteBorder::All(8)}));
    // The sprite now spans 0 to 100. Its border keeps its own scale, so the red frame ends at 5
    // and 7 is blue; stretched 2.5 times, the frame would reach 12.5 and cover 7.
    sprite.SetSize(Vec2{100, 100});
    sprite.Fill = SpriteFill::Sliced;
    Shoot();
    EXPECT_TRUE(Shows(3, 50, Red));
    EXPECT_TRUE(Shows(7, 50, Blue));

    // The size stays at 100 and the tiles start at the left edge, so one tile is red from 40 to 60
    // and blue from 60 to 80.
    sprite.SetSprite(Art(RedThenBlue));
    sprite.Fill = SpriteFill::Tiled;
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Red));
    EXPECT_TRUE(Shows(70, 50, Blue));

    // The offset counts in pictures: 0.5 shifts the tiles by 20 units.
    sprite.Material.TextureOffset = {0.5f, 0};
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Blue));
}

TEST_F(SpriteDrawing, MaskClipsChildrenByItsCutoff) {
    Node& host = AddNode({50, 50});
    auto& mask = host.AddComponent<SpriteMask>();
    // An opacity of 0.6 passes the cutoff that the mask starts with but not the 0.7 set later,
    // which therefore hides even the centre.
    mask.Sprite = Art(R"(<circle cx="20" cy="20" r="20" opacity="0.6"/>)");
    // This lies beside the mask in the atlas, and must not act as part of it.
    Show(AddNode({0, 0}), Art(RedThenBlue)).SortingOrder = 1;
    AddBox(host.AddChild("Decal"), {200, 200}, Green).Masked = true;
    Shoot();
    // (66, 50) is 16 from the centre, within the radius of 20. (67, 67) is about 24 away, outside
    // the disc but inside its square, and (90, 50) is outside the square too, where the atlas may
    // hold the neighbour.
    EXPECT_TRUE(Shows(66, 50, Green));
    EXPECT_TRUE(Shows(67, 67, Black));
    EXPECT_TRUE(Shows(90, 50, Black));

    mask.AlphaCutoff = 0.7f;
    Shoot();
    EXPECT_TRUE(Shows(50, 50, Black));
}

TEST_F(SpriteDrawing, MaskClipsChildrenToAConcaveOutline) {
    Node& host = AddNode({50, 50});
    // Around the host this is a block from 10 to 90 in x with a notch that reaches down to (50,
    // 30). At x = 15 the slope stands at y = 65, so (15, 50) is inside; (50, 50) is in the notch,
    // which a convex hull would fill.
    const Vec2 valley[] = {{-40, 20}, {0, -20}, {40, 20}, {40, -40}, {-40, -40}};
    host.AddComponent<SpriteMask>().SetOutline(valley);
    AddBox(host.AddChild("Decal"), {200, 200}, Green).Masked = true;
    Shoot();
    EXPECT_TRUE(Shows(15, 50, Green));
    EXPECT_TRUE(Shows(85, 50, Green));
    EXPECT_TRUE(Shows(50, 50, Black));
    EXPECT_TRUE(Shows(95, 50, Black));
}

TEST_F(SpriteDrawing, SilhouetteHolesHiddenDiscAndBurnCombine) {
    SpriteRenderer& sprite = Show(AddNode({50, 50}), Art(Circle));
    sprite.Material = Material::Silhouette();
    sprite.Color = Green;
    // Measured from the node, so the hidden disc lies around (60, 50).
    sprite.Material.HideFromPosition = {10, 0};
    sprite.Material.HideDistance = 5;
    // The sprite uses only the right half, {8, 0, 8, 8}, so pixel (9, 3), cleared further down, is
    // column 1 and row 3 of an 8 by 8 grid laid over it.
    const TexturePtr holes = Texture::Create(16, 8, {.Format = PixelFormat::Alpha});
    holes->Fill(Color32::From(White));
    sprite.Holes = {holes, {8, 0, 8, 8}, 0.5f};
    Shoot();
    EXPECT_TRUE(Shows(37, 47, Green));
    EXPECT_TRUE(Shows(60, 50, Black));
    EXPECT_TRUE(Shows(68, 68, Black));

    // A cell of that grid is 40 / 8 = 5 units, so this one opens 35 to 40 by 45 to 50, around (37,
    // 47).
    holes->SetPixel(9, 3, {});
    holes->Apply();
    sprite.Material.StartBurning = sprite.Material.StopBurning = 1;
    // Against blue, an opening cannot be mistaken for a burnt spot: (50, 62) must be dark in both
    // green and blue, so it is neither the plain sprite nor the background.
    _camera.Background = Blue;
    Shoot();
    EXPECT_TRUE(Shows(37, 47, Blue));
    EXPECT_TRUE(Shows(60, 50, Blue));
    EXPECT_LT(std::max(_shot->Pixel(50, 62).G, _shot->Pixel(50, 62).B), 80);

    sprite.Material.HideDistance = 2147483648.0f;
    Shoot();
    EXPECT_TRUE(Shows(50, 62, Blue));
}

TEST_F(SpriteDrawing, CrowdWithItsOwnMasksSharesDrawCallsAndSkipsWhatIsOffScreen) {
    const std::array layers{Art(Circle), Art(RedThenBlue)};
    for (int figure = 0; figure < 50; ++figure) {
        Node& root = AddNode({50, figure < 40 ? 50 : 500});
        root.SetLocalScale({0.1f, 0.1f, 1});
        root.AddComponent<SortingGroup>();
        const TexturePtr holes = Texture::Create(8, 8, {.Format = PixelFormat::Alpha});
        for (std::size_t part = 0; part < 8; ++part) {
            SpriteRenderer& layer = Show(root.AddChild("Layer"), layers[part % 2]);
            layer.Material.StartBurning = static_cast<float>(part) / 8;
            // Parts 0, 3 and 6 share their figure's own texture of holes. The 40 figures in view
            // thus bring 40 masks, SlotCount to a batch, while the differing burns must not split
            // a batch. The 10 figures at y = 500 must add nothing.
            if (part % 3 == 0) {
                layer.Holes = {holes, {0, 0, 8, 8}};
            }
        }
    }
    const DrawList& frame = Rendering::Get().BuildFrame();
    EXPECT_EQ(frame.DrawCalls(), 40u / DrawList::SlotCount);
    EXPECT_EQ(frame.Vertices().size(), 40u * 8 * 4);
}

// A renderer remembers the image that it drew last; what it draws must still be what a new one would draw.
TEST_F(SpriteDrawing, KeptImageFollowsSpriteSizeZoomAndAtlas) {
    Node& node = AddNode({50, 50});
    SpriteRenderer& kept = Show(node, Art(Circle));
    // Copies the vertices, because the list comes by reference and another frame is built before
    // two results are compared. Textures are compared as pointers.
    const auto drawn = [] {
        const DrawList& frame = Rendering::Get().BuildFrame();
        std::vector<std::byte> bytes(frame.Vertices().size_bytes());
        std::memcpy(bytes.data(), frame.Vertices().data(), bytes.size());
        std::vector<const Texture*> textures;
        for (const DrawList::Batch& batch : frame.Batches()) {
            textures.insert(textures.end(), batch.Images.Textures.begin(), batch.Images.Textures.end());
        }
        return std::pair{bytes, textures};
    };
    const auto isAsNew = [&]() -> testing::AssertionResult {
        // The kept renderer draws first. After the atlas is cleared, say, a fresh one going before
        // it would already have put the right image back.
        const auto seen = drawn();
        kept.SetEnabled(false);
        SpriteRenderer& fresh = Show(node, kept.Sprite());
        fresh.SetSize(kept.Size());
        const auto wanted = drawn();
        fresh.Destroy();
        kept.SetEnabled(true);
        _runtime.RunFrame();
        // Two empty results would be equal without proving anything.
        if (seen.first.empty() || seen != wanted) {
            return testing::AssertionFailure()
                   << "it drew " << seen.first.size() << " bytes, a new one " << wanted.first.size();
        }
        return testing::AssertionSuccess();
    };
    struct Change {
        const char* What;
        std::function<void()> Make;
    };
    // Each change is made on top of those before it, so the order matters: a size of 76 is reached
    // once from 84 and once from 160.
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"another sprite", [&] { kept.SetSprite(Art(RedThenBlue)); }},
        {"another size", [&] { kept.SetSize(Vec2{30, 10}); }},
        {"zoomed in", [&] { _camera.OrthographicSize = 10; }},
        {"the atlas cleared", [] { SpriteAtlas::Get().Clear(); }},
        {"a picture of pixels", [&] { kept.SetSprite(Sprite::White()); }},
        {"zoomed out", [&] { _camera.OrthographicSize = 80; }},
        {"zoomed out a little more, within the level", [&] { _camera.OrthographicSize = 84; }},
        {"zoomed in a little, within the level", [&] { _camera.OrthographicSize = 76; }},
        {"zoomed out into the next level", [&] { _camera.OrthographicSize = 160; }},
        {"zoomed back into the level before", [&] { _camera.OrthographicSize = 76; }},
    };
    for (const Change& change : changes) {
        change.Make();
        EXPECT_TRUE(isAsNew()) << change.What;
    }
}

// A renderer sends most sprites straight to their quad, and most of those into the batch of the mesh before; what it
// adds must be what the sprite, laid out as the renderer lays it out, adds through the general way of drawing one, to
// the bit, however often it is drawn and whatever is drawn between.
TEST_F(SpriteDrawing, RendererDrawsAsTheGeneralWayWould) {
    SpriteRenderer& renderer = Show(AddNode(), Art(RedThenBlue, {.Border = SpriteBorder::All(8)}));
    const SpritePtr other = Art(Circle);
    Affine transform{{0.8f, 0.6f}, {-0.6f, 0.8f}, {50, 40}};
    // A list without vertices has no storage to copy from.
    const auto bytesOf = [](auto span) {
        const auto* bytes = reinterpret_cast<const std::byte*>(span.data());
        return std::vector<std::byte>(bytes, bytes + span.size_bytes());
    };
    // Drawn at a few places in a row, then once after another picture, into a list that grows as it goes.
    constexpr int Draws = 8;
    const auto listOf = [&](const std::function<void(DrawList&, const Affine&)>& draw) {
        DrawList list;
        list.Reset({100, 100});
        // Small enough that the sprite, in most of its sizes, is not taken to be large.
        list.BeginView({.ToPixels = {{0.25f, 0}, {0, 0.25f}, {20, 10}}});
        for (int i = 0; i < Draws; ++i) {
            Affine moved = transform;
            moved.Origin += Vec2{0.25f, -0.5f} * static_cast<float>(i);
            // The first seven draws follow one another; the eighth comes after a mesh with another
            // picture.
            if (i == Draws - 1) {
                DrawSprite(list, *other, {.Area = other->Bounds()}, moved, {});
            }
            draw(list, moved);
        }
        return list;
    };
    struct Case {
        const char* Name;
        std::function<void()> Make;
    };
    // The cases add up. The tint of the third lasts to the end, while a case that replaces the
    // whole material, as the glowing one does, also drops the burn and the hidden disc set before
    // it.
    const std::vector<Case> cases{
        {"plain", [] {}},
        {"flipped", [&] { renderer.FlipX = true; }},
        {"flipped both ways, tinted",
         [&] {
             renderer.FlipY = true;
             renderer.Color = {0.5f, 1, 0.25f, 0.5f};
         }},
        {"burning",
         [&] {
             renderer.Material.StartBurning = 0.4f;
             renderer.Material.StopBurning = 0.1f;
         }},
        {"burning, with a hidden disc",
         [&] {
             renderer.Material.HideFromPosition = {3, 4};
             renderer.Material.HideDistance = 6;
         }},
        {"glowing", [&] { renderer.Material = Material::Glowing(); }},
        {"a silhouette", [&] { renderer.Material = Material::Silhouette(); }},
        {"in a field of distances", [&] { renderer.Material = {.Shading = Shading::DistanceField}; }},
        {"another size", [&] { renderer.SetSize(Vec2{30, -10}); }},
        {"large, with a burn that its batch lacks",
         [&] {
             renderer.SetSize(Vec2{300, 300});
             renderer.Material.StartBurning = 0.5f;
         }},
        {"without width", [&] { renderer.SetSize(Vec2{0, 10}); }},
        {"scrolled",
         [&] {
             renderer.SetSize(std::nullopt);
             renderer.Material = {.TextureOffset = {0.25f, 0}};
         }},
        {"sliced",
         [&] {
             renderer.Material.TextureOffset = {};
             renderer.SetSize(Vec2{90, 70});
             renderer.Fill = SpriteFill::Sliced;
         }},
        {"tiled", [&] { renderer.Fill = SpriteFill::Tiled; }},
        {"masked by nothing",
         [&] {
             renderer.Fill = SpriteFill::Stretch;
             renderer.Masked = true;
         }},
        // Unflipped again, then upright, with zeros of either sign in the draw map, whose products with the flip's
        // zeros can change their signs.
        {"unflipped",
         [&] {
             renderer.Masked = false;
             renderer.FlipX = false;
             renderer.FlipY = false;
         }},
        {"upright", [&] { transform = {{2, -0.0f}, {0, 2}, {-0.0f, 40}}; }},
        {"upright and flipped", [&] { renderer.FlipX = true; }},
        {"unflipped, turned half round, zeros of the other signs",
         [&] {
             renderer.FlipX = false;
             transform = {{-1, 0}, {-0.0f, -1}, {0, -0.0f}};
         }},
        {"squeezed to a line", [&] { transform = {{0, -0.0f}, {-0.0f, 3}, {-0.0f, -0.0f}}; }},
    };
    const auto sameSlots = [](const DrawList::TextureSlots& a, const DrawList::TextureSlots& b) {
        return a.Textures == b.Textures && a.Count == b.Count;
    };
    for (const Case& test : cases) {
        test.Make();
        const DrawList drawn =
            listOf([&](DrawList& list, const Affine& moved) { renderer.Draw(list, moved, renderer.Material); });
        const DrawList wanted = listOf([&](DrawList& list, const Affine& moved) {
            Paint paint = renderer.Material.ToPaint();
            paint.Tint = paint.Tint * renderer.Color;
            const Affine flip = renderer.FlipTransform();
            // The centre is given in the node's space, but the sprite is drawn through the flip,
            // so the centre is mirrored first. With both flips on, (3, 4) becomes (-3, -4), which
            // the flip brings back to (3, 4).
            paint.HideCenter = flip.Point(paint.HideCenter);
            DrawSprite(list, *renderer.Sprite(),
                       {.Area = renderer.Area(),
                        .Fill = renderer.Fill,
                        .UnitsPerPixel = 1 / renderer.Sprite()->PixelsPerUnit(),
                        .UvOffset = renderer.Material.TextureOffset},
                       moved * flip, paint);
        });
        // Compared as bytes, since 0.0 and -0.0 are equal as floats and a changed sign would go
        // unseen.
        EXPECT_EQ(bytesOf(drawn.Vertices()), bytesOf(wanted.Vertices())) << test.Name;
        EXPECT_EQ(bytesOf(drawn.Indices()), bytesOf(wanted.Indices())) << test.Name;
        ASSERT_EQ(drawn.Batches().size(), wanted.Batches().size()) << test.Name;
        for (std::size_t i = 0; i < drawn.Batches().size(); ++i) {
            const DrawList::Batch& batch = drawn.Batches()[i];
            const DrawList::Batch& expected = wanted.Batches()[i];
            EXPECT_TRUE(batch.FirstIndex == expected.FirstIndex && batch.IndexCount == expected.IndexCount &&
                        sameSlots(batch.Images, expected.Images) && sameSlots(batch.Masks, expected.Masks) &&
                        batch.HasEffects == expected.HasEffects &&
                        batch.HasDistanceFields == expected.HasDistanceFields)
                << test.Name << ", batch " << i;
        }
        // Only the other picture is drawn where the sprite has no width.
        EXPECT_EQ(drawn.Vertices().size() == 4, std::string_view(test.Name) == "without width") << test.Name;
    }
}
}  // namespace
}  // namespace engine
