/*
 * Checks textures, image files, packing, sprites and the atlas by their results, without drawing a
 * scene. The pictures are made in memory or from short pieces of SVG, most of them simple enough
 * to work out an expected pixel, area or position by hand. Rows count from the bottom in a
 * rasterised texture but from the top in SVG, which the raster tests depend on.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/textures/contour.h"
#include "engine/render/textures/image_codec.h"
#include "engine/render/textures/sprite.h"
#include "engine/render/textures/sprite_atlas.h"
#include "engine/render/textures/texture_packer.h"
#include "engine/render/textures/vector_picture.h"
#include "engine/storage/base64.h"

namespace engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255};

/// Middle grey, 16 pixels wide and 32 high.
std::vector<std::uint8_t> GreyJpeg() {
    return DecodeBase64(
        "/9j/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/"
        "wAALCAAgABABAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AAAD/2Q==");
}

TEST(Texture, ResizingAveragesWithoutDarkeningEdges) {
    const TexturePtr texture = Texture::Create(2, 2);
    texture->SetPixel(0, 0, Red);
    // Out of range, so it must change nothing. One opaque pixel of four gives an alpha of 255 / 4,
    // rounded to 64, and the red stays pure because clear pixels have no weight in the colour.
    texture->SetPixel(5, 5, Red);
    EXPECT_EQ(texture->Resized(1, 1)->Pixel(0, 0), (Color32{255, 0, 0, 64}));
    EXPECT_EQ(texture->Resized(8, 8)->Pixel(0, 0), Red);
    EXPECT_THROW(texture->Resized(0, 1), std::invalid_argument);
}

TEST(ImageCodec, PngKeepsEveryByte) {
    const TexturePtr texture = Texture::Create(3, 2);
    texture->SetPixel(0, 0, Red);
    // These colour bytes would be lost if they were multiplied by their alpha of 4 on the way.
    texture->SetPixel(2, 1, {1, 2, 3, 4});
    const TexturePtr decoded = DecodeImage(EncodePng(*texture));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(decoded->Bytes(), texture->Bytes()));
}

TEST(ImageCodec, RefusesLargeDamagedAndForeignFiles) {
    const TexturePtr texture = Texture::Create(16, 32);
    constexpr Color32 Grey{128, 128, 128, 255};
    texture->Fill(Grey);
    for (const std::vector<std::uint8_t>& file : {EncodePng(*texture), GreyJpeg()}) {
        // The limit holds for the longer side: at 16 by 32 the picture passes with 32 and is
        // refused with 31.
        ASSERT_TRUE(DecodeImage(file, 32));
        EXPECT_EQ(DecodeImage(file, 32)->Pixel(8, 8), Grey);
        EXPECT_FALSE(DecodeImage(file, 31));
        for (const std::size_t length : {0, 3, 20, 40}) {
            EXPECT_FALSE(DecodeImage(std::span(file).first(length)));
        }
    }
    const std::string svg = R"(<svg width="4" height="4"></svg>)";
    EXPECT_FALSE(DecodeImage(std::vector<std::uint8_t>(svg.begin(), svg.end())));
}

TEST(TexturePacker, LayoutIsTheOneThatSavesRelyOn) {
    const std::vector<PixelSize> sizes{{10, 10}, {20, 30}, {10, 10}, {40, 12}};
    const std::optional<PackedLayout> layout = PackRects(sizes, 4);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Width, 64);
    EXPECT_EQ(layout->Height, 64);
    // Places come in the order of the sizes, 4 apart: the second lies at the origin, the fourth at
    // y = 30 + 4, the first beside that at x = 40 + 4, and the third at y = 34 + 12 + 4.
    EXPECT_EQ(layout->Rects,
              (std::vector<PixelRect>{{44, 34, 10, 10}, {0, 0, 20, 30}, {0, 50, 10, 10}, {0, 34, 40, 12}}));
    EXPECT_FALSE(PackRects(sizes, 4, 32));
}

TEST(Sprite, LoadsOnceByNameAndNamesWhatIsMissing) {
    const SpritePtr crate = Sprite::Load("containers/crate");
    EXPECT_EQ(Sprite::Load("containers/crate"), crate);
    EXPECT_EQ(crate->WithPivot({0, 0})->Bounds(), (Rect{{0, 0}, crate->Size()}));
    EXPECT_FALSE(Sprite::Exists("containers/nothing"));
    EXPECT_THROW(Sprite::Load("containers/nothing"), std::runtime_error);
    EXPECT_THROW(Sprite::FromSvg("<svg></svg>"), std::runtime_error);
}

TEST(Sprite, RasterisesToExactlyTheSizeAskedInRowsFromTheBottom) {
    // The viewBox gives the size, and the stroke-width of 3 must not be read as a width. The path
    // fills the lower half, which is rows 0 to 19 of 40, so row 21 is clear.
    const SpritePtr sprite = Sprite::FromSvg(
        R"(<svg stroke-width="3" viewBox="10 10 30 20"><path d="M10 20h30v10h-30z" fill="red"/></svg>)");
    EXPECT_EQ(sprite->PixelSize(), Vec2(30, 20));
    const TexturePtr pixels = sprite->Rasterize(7, 40);
    EXPECT_EQ(pixels->Size(), Vec2(7, 40));
    EXPECT_EQ(pixels->Pixel(6, 0), Red);
    EXPECT_EQ(pixels->Pixel(6, 21).A, 0);
}

TEST(Sprite, ALargeDrawingIsWholeAndInPlace) {
    // Large enough to be drawn in bands. Each row of the triangle covers as much as it lies below the top, to within
    // the loader's drift along an edge.
    constexpr int Side = 1024;
    const SpritePtr sprite =
        Sprite::FromSvg(fmt::format(R"(<svg width="{0}" height="{0}"><path d="M0 0L{0} {0}H0z"/></svg>)", Side));
    const TexturePtr pixels = sprite->Rasterize(Side, Side);
    for (int y = 0; y < Side; ++y) {
        float covered = 0;
        for (int x = 0; x < Side; ++x) {
            covered += static_cast<float>(pixels->Pixel(x, y).A) / 255;
        }
        // The top row holds half a pixel of the triangle, the bottom row 1023.5.
        const int fromTop = Side - 1 - y;
        ASSERT_NEAR(covered, static_cast<float>(fromTop) + 0.5f, 0.3f) << "row " << y;
    }
}

TEST(Sprite, OutlineFollowsTheLargestPatchAndHullSpansAll) {
    const SpritePtr sprite = Sprite::FromSvg(
        R"(<svg width="200" height="200"><path d="M0 0h100v100h100v100h-200z"/><path d="M180 0h20v20h-20z"/></svg>)",
        {.PixelsPerUnit = 100});
    // At 100 pixels per unit the L covers 3 square units. The small square lies apart from it, so
    // the outline leaves it out, but the hull takes it in: without it that corner would be cut off
    // and the area would be 3.5.
    const std::vector<Vec2> outline = sprite->Outline();
    EXPECT_EQ(outline.size(), 6u);
    EXPECT_NEAR(SignedArea(outline), 3, 0.03);
    EXPECT_TRUE(std::ranges::any_of(outline, [](Vec2 point) { return Distance(point, {1, -1}) < 0.01f; }));

    EXPECT_EQ(sprite->Hull().size(), 4u);
    EXPECT_NEAR(SignedArea(sprite->Hull()), 4, 0.04);
    EXPECT_EQ(Sprite::Disc()->Hull(8).size(), 8u);
    // With nothing drawn, the outline is that of the whole picture.
    EXPECT_NEAR(SignedArea(Sprite::FromSvg(R"(<svg width="400" height="800"/>)")->Outline()), 2, 1e-4);
}

TEST(SpriteAtlas, AKeptPlaceFindsWhatTheSearchFindsInThatAtlasAlone) {
    const auto picture = std::make_shared<const VectorPicture>(R"(<svg width="40" height="40"/>)");
    const auto same = [](const SpriteImage& found, const SpriteImage& searched) {
        return found.Texture == searched.Texture && found.Uv == searched.Uv && found.Margin == searched.Margin;
    };
    SpriteAtlas first;
    SpriteAtlas second;
    // One place serves the whole loop, so from the second lookup on it holds what another
    // magnification or wrap left there.
    AtlasPlace place;
    for (const float magnification : {1.0f, 0.1f, 2.0f}) {
        for (const std::optional<TextureWrap> wrap :
             {std::optional<TextureWrap>{}, std::optional(TextureWrap::Repeat)}) {
            EXPECT_TRUE(
                same(first.Image(picture, wrap, magnification, place), first.Image(picture, wrap, magnification)))
                << magnification;
        }
    }
    // The place was found in the first atlas, whose entry the second must not take.
    const SpriteImage inSecond = second.Image(picture, {}, 1, place);
    EXPECT_TRUE(same(inSecond, second.Image(picture, {}, 1)));
    EXPECT_NE(inSecond.Texture, first.Image(picture, {}, 1).Texture);

    // The place was last used with this very atlas, so what it remembers is out of date only
    // because of the clearing.
    second.Clear();
    const SpriteImage afresh = second.Image(picture, {}, 1, place);
    EXPECT_TRUE(same(afresh, second.Image(picture, {}, 1)));
}

}  // namespace
}  // namespace engine
