/*
 * Fills draw lists with quads, fans, lights and clips and reads back the vertices, indices and
 * batches that come out. A list needs Reset with the target's size and then BeginView before
 * anything is added. The batch tests pin down when an added mesh joins the open batch and which
 * texture slots its vertices name. The vertex tests check the packed amounts, colours and places,
 * and hold the short path for quads to the same bytes as the general path for fans. The last tests
 * fill a list again, move it and copy it.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/draw_list_inline.h"
#include "engine/render/textures/texture.h"

namespace engine {
namespace {

// The size matters to the batches: a quarter of this target is 250,000 pixels, which the large
// quad of 500 × 500 just reaches.
constexpr Vec2 Target{1000, 1000};

/// A quad of a list: which of the test's textures it reads (-1 none), and how.
struct Quad {
    int Texture = -1;
    int Mask = -1;
    // Gives the quad's paint an Ignited of 0.5.
    bool Burns = false;
    /// Covers a quarter of the target, which makes it a large mesh.
    bool Large = false;
    /// Clips it, and what follows, to a part of the target.
    bool Clipped = false;
    /// Pops the clip before it.
    bool Unclipped = false;
    /// Adds a light before it.
    bool AfterLight = false;
};

// What is wanted of the quad at the same index: the batch its indices lie in and the slots its
// vertices name. SlotCount, one past the last slot, means that no texture is read.
struct Expected {
    std::size_t Batch = 0;
    std::uint8_t ImageSlot = DrawList::SlotCount;
    std::uint8_t MaskSlot = DrawList::SlotCount;
};

struct Case {
    const char* Name;
    std::vector<Quad> Quads;
    std::vector<Expected> Wanted;
};

// A batch holds four images. In "a fifth texture" the textures 0 to 3 fill batch 0, so texture 4
// opens batch 1 at slot 0, and texture 0, when it comes back, takes slot 1 there and not its old
// slot. Masks have slots of their own: with mask 5, the images 0 and 1 name the image slots 0 and
// 1 but both name mask slot 0.
TEST(DrawListBatches, EachQuadJoinsTheOpenBatchOnlyWhereItsSlotsAndShaderAllowAndReadsItsOwnSlots) {
    // Textures 0 to 4 serve as images and 5 as the mask.
    std::array<TexturePtr, 6> textures;
    for (TexturePtr& texture : textures) {
        texture = Texture::Create(4, 4);
    }
    // Size and burning matter too. After a large quad the batch still takes a small plain quad of
    // its texture, but no burning one. A batch with a burning quad or a second texture takes no
    // large one. Among small quads burning splits nothing. A clip lasts until it is popped, so the
    // quad after the clipped one stays in batch 1, and the pop leads to batch 2.
    const std::vector<Case> cases{
        {"one texture", {{0}, {0}, {0}}, {{0, 0}, {0, 0}, {0, 0}}},
        {"textures by turns", {{0}, {1}, {0}, {1}}, {{0, 0}, {0, 1}, {0, 0}, {0, 1}}},
        {"a fifth texture", {{0}, {1}, {2}, {3}, {4}, {0}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}}},
        {"masks", {{0, 5}, {0, 5}, {0}, {1, 5}}, {{0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 1, 0}}},
        {"masked textures by turns", {{0, 5}, {1, 5}, {0, 5}, {1, 5}}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}}},
        {"a texture that the batch holds, burning",
         {{.Texture = 0}, {.Texture = 1}, {.Texture = 0, .Burns = true}, {.Texture = 1}},
         {{0, 0}, {0, 1}, {0, 0}, {0, 1}}},
        {"untextured", {{}, {}, {0}, {}}, {{0}, {0}, {0, 0}, {0}}},
        {"burning after a large quad",
         {{.Texture = 0, .Large = true}, {.Texture = 0}, {.Texture = 0, .Burns = true}, {.Texture = 0, .Burns = true}},
         {{0, 0}, {0, 0}, {1, 0}, {1, 0}}},
        {"burning before a large quad",
         {{.Texture = 0, .Burns = true}, {.Texture = 0}, {.Texture = 0, .Large = true}},
         {{0, 0}, {0, 0}, {1, 0}}},
        {"a large quad after another texture",
         {{.Texture = 0}, {.Texture = 1}, {.Texture = 0, .Large = true}, {.Texture = 0}},
         {{0, 0}, {0, 1}, {1, 0}, {1, 0}}},
        {"a clip", {{.Texture = 0}, {.Texture = 0, .Clipped = true}, {.Texture = 0}}, {{0, 0}, {1, 0}, {1, 0}}},
        {"a clip popped",
         {{.Texture = 0}, {.Texture = 0, .Clipped = true}, {.Texture = 0, .Unclipped = true}, {.Texture = 0}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 0}}},
        {"lights between",
         {{}, {.AfterLight = true}, {.Texture = 0}, {.Texture = 0, .AfterLight = true}},
         // Each light takes a batch of its own: 1 and 3.
         {{0}, {2}, {2, 0}, {4, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        DrawList list;
        list.Reset(Target);
        list.BeginView();
        const std::array<MeshVertex, 3> light{{{{0, 0}}, {{1, 0}}, {{0, 1}}}};
        const std::array<std::uint32_t, 3> triangle{0, 1, 2};
        std::vector<std::size_t> firstVertices;
        for (const Quad& quad : test.Quads) {
            if (quad.AfterLight) {
                list.AddLight(light, triangle, {});
            }
            if (quad.Clipped) {
                list.PushScissor({{0, 0}, {600, 600}});
            }
            if (quad.Unclipped) {
                list.PopScissor();
            }
            // Taken after any light has been added, so that the light's vertices are not mistaken
            // for the quad's.
            firstVertices.push_back(list.Vertices().size());
            const Paint paint{.Texture = quad.Texture < 0 ? nullptr : textures.at(quad.Texture).get(),
                              .Ignited = quad.Burns ? 0.5f : 0,
                              .Mask = quad.Mask < 0 ? nullptr : textures.at(quad.Mask).get()};
            // The rectangle goes from corner to corner: the large quad is 500 pixels on a side,
            // the small one 10.
            list.AddQuad({{10, 10}, quad.Large ? Vec2{510, 510} : Vec2{20, 20}}, {}, {}, paint);
        }
        ASSERT_EQ(firstVertices.size(), test.Wanted.size());
        for (std::size_t i = 0; i < test.Wanted.size(); ++i) {
            SCOPED_TRACE(i);
            const Expected& wanted = test.Wanted[i];
            // An ASSERT, since the next line would otherwise read past the batches.
            ASSERT_LT(wanted.Batch, list.Batches().size());
            const DrawList::Batch& batch = list.Batches()[wanted.Batch];
            // The quad's indices lie in its batch.
            const auto firstIndex =
                static_cast<std::uint32_t>(6 * i + 3 * std::count_if(test.Quads.begin(), test.Quads.begin() + i + 1,
                                                                     [](const Quad& quad) { return quad.AfterLight; }));
            // A quad adds 6 indices and a light 3, and the lights up to and including the one
            // before this quad count. In "lights between" the last quad starts at 6 × 3 + 3 × 2 =
            // 24, behind three quads and two lights.
            EXPECT_GE(firstIndex, batch.FirstIndex);
            EXPECT_LT(firstIndex, batch.FirstIndex + batch.IndexCount);
            const DrawList::Vertex& vertex = list.Vertices()[firstVertices[i]];
            EXPECT_EQ(vertex.Modes[0], wanted.ImageSlot);
            EXPECT_EQ(vertex.Modes[1], wanted.MaskSlot);
            // Amounts are bytes: 0.5 × 255 is 127.5, which rounds to 128.
            EXPECT_EQ(vertex.Amounts[0], test.Quads[i].Burns ? 128 : 0);
        }
    }
}

// Most paints have no burn, cut-off or hidden disc, and are told so from their bits; any other amount, minus zero
// among them, must come out as it always has.
TEST(DrawListVertices, AQuadCarriesItsAmountsAndNeedsEffectsOnlyForAPositiveBurnOrDisc) {
    struct AmountCase {
        const char* Name;
        Paint Paint;
        std::array<std::uint8_t, 4> Amounts;
        // Whether the batch must be drawn with effects. It follows from burning, charring or a
        // hidden disc; a mask cut-off alone does not ask for it.
        bool HasEffects;
    };
    // The smallest positive float. Its byte comes out as 0, yet the quad must still ask for
    // effects, so the decision has to be made from the float and not from the packed byte.
    constexpr float Tiny = std::numeric_limits<float>::denorm_min();
    // Amounts are clamped before they are packed: a Charred of 2 gives 255, and anything below
    // zero gives 0. The hidden disc has no byte here and shows up only in HasEffects.
    const std::vector<AmountCase> cases{
        {"none", {}, {0, 0, 0, 0}, false},
        {"minus zero", {.Ignited = -0.0f, .Charred = -0.0f, .MaskCutoff = -0.0f, .HideRadius = -0.0f}, {}, false},
        {"below zero", {.Ignited = -0.5f, .Charred = -1, .MaskCutoff = -2, .HideRadius = -3}, {}, false},
        {"a cut-off alone", {.MaskCutoff = 0.5f}, {0, 0, 128, 0}, false},
        {"burning", {.Ignited = 0.5f, .Charred = 2}, {128, 255, 0, 0}, true},
        {"charred by less than a byte shows", {.Charred = Tiny}, {0, 0, 0, 0}, true},
        {"a hidden disc", {.HideCenter = {1, 1}, .HideRadius = 3}, {0, 0, 0, 0}, true},
    };
    for (const AmountCase& test : cases) {
        SCOPED_TRACE(test.Name);
        DrawList list;
        list.Reset(Target);
        list.BeginView();
        list.AddQuad({{10, 10}, {20, 20}}, {}, {}, test.Paint);
        ASSERT_EQ(list.Vertices().size(), 4u);
        // A paint belongs to the whole quad, so all four corners must carry the same amounts.
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            EXPECT_EQ(vertex.Amounts, test.Amounts);
        }
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].HasEffects, test.HasEffects);
    }
}

TEST(DrawListVertices, EachVertexCarriesItsPlaceItsOwnColourTimesTheTintAndWhereItLiesFromTheHiddenDisc) {
    // One case of colour. Vertex is the colour of the mesh's second corner only; the other two
    // stay white, so a shortcut taken because the first corner is white would be caught.
    struct VertexCase {
        const char* Name;
        Color Vertex;
        Paint Paint;
        Color32 Wanted;
    };
    const Color red{1, 0, 0, 1};
    // Colours leave multiplied by their alpha: white at alpha 0.5 becomes 128 in all four
    // channels, so a test for plain white has to look at alpha too. An additive paint keeps its
    // colour and writes alpha 0.
    const std::vector<VertexCase> cases{
        {"white takes the tint", colors::White, {.Tint = {0.5f, 1, 1, 1}}, {128, 255, 255, 255}},
        {"a colour times the tint", red, {.Tint = {0.5f, 1, 1, 1}}, {128, 0, 0, 255}},
        {"almost white is not white", {1, 1, 1, 0.5f}, {}, {128, 128, 128, 128}},
        {"additive", red, {.Additive = true}, {255, 0, 0, 0}},
        {"hidden disc", colors::White, {.HideCenter = {2, 1}, .HideRadius = 4}, {255, 255, 255, 255}},
    };
    for (const VertexCase& test : cases) {
        SCOPED_TRACE(test.Name);
        DrawList list;
        list.Reset(Target);
        // The view doubles lengths and moves everything 100 pixels to the right.
        list.BeginView({.ToPixels = {{2, 0}, {0, 2}, {100, 0}}});
        const std::array<MeshVertex, 3> mesh{{{{0, 0}, {0.25f, 0.5f}, colors::White, {0.75f, 1}},
                                              {{10, 0}, {}, test.Vertex, {}},
                                              {{0, 10}, {}, colors::White, {}}}};
        list.AddFan(mesh, {.Origin = {1, 1}}, test.Paint);
        ASSERT_EQ(list.Vertices().size(), 3u);
        const DrawList::Vertex& first = list.Vertices()[0];
        const DrawList::Vertex& second = list.Vertices()[1];
        // The corner (0, 0) is moved by the origin to (1, 1), then doubled and shifted to (2 +
        // 100, 2). The second corner goes from (10, 0) over (11, 1) to (122, 2).
        EXPECT_EQ(first.Pixel, (Vec2{102, 2}));
        EXPECT_EQ(first.Uv, (Vec2{0.25f, 0.5f}));
        EXPECT_EQ(first.MaskUv, (Vec2{0.75f, 1}));
        EXPECT_EQ(second.Pixel, (Vec2{122, 2}));
        // Local stays in the mesh's own space, untouched by origin and view.
        EXPECT_EQ(second.Local, (Vec2{10, 0}));
        EXPECT_EQ(second.Color, test.Wanted);
        // Hide is the way from the disc's centre in units of its radius: ((10 - 2) / 4, (0 - 1) /
        // 4) = (2, -0.25). Without a disc it is (2, 0), two radii out and so outside, and there is
        // no division by a zero radius.
        EXPECT_EQ(second.Hide, (test.Paint.HideRadius > 0 ? Vec2{2, -0.25f} : Vec2{2, 0}));
        EXPECT_EQ(first.Modes, second.Modes);
        EXPECT_EQ(first.Amounts, second.Amounts);
    }
}

TEST(DrawListVertices, AQuadIsTheFanOfItsCornersBitForBit) {
    const TexturePtr texture = Texture::Create(4, 4);
    const Rect uv{{0.125f, 0}, {0.5f, 1}};
    // A rotation, since both axes have length 1 and stand at right angles, followed by a shift. It
    // changes no areas.
    const Affine transform{{0.8f, 0.6f}, {-0.6f, 0.8f}, {3, -2}};
    const Paint paint{.Tint = {1, 0.5f, 0.25f, 0.75f}, .Ignited = 0.3f, .HideCenter = {1, 3}, .HideRadius = 2};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A large mesh that burns cannot join the textured batch before it, and a small one can, so the batches tell
    // whether the quad is taken to be as large as its fan.
    const std::vector<std::pair<const char*, Rect>> areas{
        {"small", {{-1.5f, 2}, {3, 7.25f}}},
        {"large", {{-1.5f, 2}, {200, 150}}},
        {"large, its corners given the other way round", {{200, 150}, {-1.5f, 2}}},
        {"large, flipped along one axis", {{200, 2}, {-1.5f, 150}}},
        {"without width", {{3, 2}, {3, 150}}},
        {"not a number", {{nan, 2}, {200, 150}}},
        {"not a number at its far corner", {{-1.5f, 2}, {nan, 150}}},
        {"endless", {{-inf, 2}, {inf, 150}}},
    };
    // Compares raw bytes, because == would call two equal NaNs different and would not tell 0 from
    // minus zero.
    const auto bytesOf = [](auto span) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(span.data());
        return std::vector<std::uint8_t>(bytes, bytes + span.size_bytes());
    };
    // A masked quad, as a wounded part's is, reads its mask where the fan's corners would.
    const std::array<Vec2, 4> maskUvs{Vec2{0.25f, -0.0f}, Vec2{0.75f, 0.125f}, Vec2{nan, 1}, Vec2{-0.5f, 0.875f}};
    Paint masked = paint;
    masked.Mask = texture.get();
    masked.MaskCutoff = 0.5f;
    std::array<MeshVertex, 4> maskedCorners{};
    for (const auto& [name, area] : areas) {
        // Made afresh for each area; only the mask coordinates are then replaced.
        maskedCorners = QuadCorners(area, uv);
        for (std::size_t i = 0; i < maskedCorners.size(); ++i) {
            maskedCorners[i].MaskUv = maskUvs[i];
        }
        // Two pairs: 0 and 1 are the plain quad and its fan, 2 and 3 the masked quad and its fan.
        std::array<DrawList, 4> lists;
        for (DrawList& list : lists) {
            list.Reset(Target);
            // The view triples lengths. The large area covers 201.5 × 148 × 9, about 268,400
            // pixels and more than a quarter of the target; the small one covers about 213.
            list.BeginView({.ToPixels = {{3, 0}, {0, 3}, {7, 9}}});
            list.AddQuad({{0, 0}, {1, 1}}, {}, {}, {.Texture = texture.get()});
        }
        lists[0].AddQuad(area, uv, transform, paint);
        lists[1].AddFan(QuadCorners(area, uv), transform, paint);
        // This call takes the finished matrix to pixels where AddFan takes the transform alone, so
        // combining the two beforehand must not change a single bit.
        lists[2].AddQuadInline(area, uv, &maskUvs, lists[2].ToPixels(transform), masked);
        lists[3].AddFan(maskedCorners, transform, masked);
        for (std::size_t i = 0; i < lists.size(); i += 2) {
            SCOPED_TRACE(i == 0 ? "plain" : "masked");
            EXPECT_EQ(bytesOf(lists[i].Vertices()), bytesOf(lists[i + 1].Vertices())) << name;
            EXPECT_EQ(bytesOf(lists[i].Indices()), bytesOf(lists[i + 1].Indices())) << name;
            // Two lists can hold the same bytes and still be split differently, so the batches are
            // compared as well.
            ASSERT_EQ(lists[i].Batches().size(), lists[i + 1].Batches().size()) << name;
            EXPECT_EQ(lists[i].Batches().back().IndexCount, lists[i + 1].Batches().back().IndexCount) << name;
            EXPECT_EQ(lists[i].Batches().back().Masks.Textures, lists[i + 1].Batches().back().Masks.Textures) << name;
        }
    }
}

TEST(DrawListBatches, AListFilledAgainHoldsOnlyTheNewFramesVerticesAndIndices) {
    DrawList list;
    // The second filling is the smaller one, so anything left of the first five quads would show
    // in the sizes.
    for (const int quads : {5, 2}) {
        list.Reset(Target);
        list.BeginView();
        for (int i = 0; i < quads; ++i) {
            list.AddQuad({{0, 0}, {1, 1}}, {}, {.Origin = {static_cast<float>(10 * i), 0}}, {});
        }
        ASSERT_EQ(list.Vertices().size(), static_cast<std::size_t>(4 * quads));
        ASSERT_EQ(list.Indices().size(), static_cast<std::size_t>(6 * quads));
        EXPECT_EQ(list.Batches()[0].IndexCount, static_cast<std::uint32_t>(6 * quads));
        // The last vertex is the corner (0, 1) of the last quad, which is (40, 1) after five quads
        // and (10, 1) after two.
        EXPECT_EQ(list.Vertices().back().Pixel, (Vec2{10.0f * static_cast<float>(quads - 1), 0} + Vec2{0, 1}));
        // Indices count from the start of the list and not from each quad: after five quads the
        // last one is 19.
        EXPECT_EQ(list.Indices().back(), static_cast<std::uint32_t>(4 * quads - 1));
    }
}

TEST(DrawListBatches, AListMovedFromHoldsNothingAndCopiesAsEmpty) {
    DrawList list;
    list.Reset(Target);
    list.BeginView();
    list.AddQuad({{0, 0}, {1, 1}}, {}, {}, {});
    const DrawList moved = std::move(list);
    EXPECT_EQ(moved.Vertices().size(), 4u);
    // What the move leaves is what is tested. NOLINTBEGIN(bugprone-use-after-move)
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_TRUE(list.Indices().empty());
    // A list that was moved from must still be fit to copy, and the copy is empty too.
    const DrawList copied = list;
    // NOLINTEND(bugprone-use-after-move)
    EXPECT_TRUE(copied.Vertices().empty());
    DrawList assigned;
    // The source is const, so this first copies it into a temporary and then moves that into
    // place. One line covers the copy constructor and the move assignment.
    assigned = DrawList(moved);
    EXPECT_EQ(assigned.Vertices().size(), 4u);
}

}  // namespace
}  // namespace engine
