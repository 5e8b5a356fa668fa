#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/gl/graphics_device.h"
#include "engine/render/rendering.h"

namespace engine {
namespace {

constexpr Vec2 Size{32, 32};
const Color Grey{0.5f, 0.5f, 0.5f};

TexturePtr Solid(const Color& color) {
    TexturePtr texture = Texture::Create(4, 4);
    texture->Fill(Color32::From(color));
    texture->Apply();
    return texture;
}

/// Two views, the first lit, with stencils and a clip, so that drawing it in parts has state to carry over.
DrawList Scene(const Texture& changing, const Texture& doomed) {
    DrawList list;
    list.Reset(Size);
    list.BeginView({.Clear = Grey, .Ambient = {0.4f, 0.4f, 0.4f}});
    const std::array<MeshVertex, 3> light{{{{0, 0}}, {{32, 0}}, {{0, 32}}}};
    list.AddLight(light, std::array<std::uint32_t, 3>{0, 1, 2}, {});
    list.AddQuad({{0, 0}, Size}, {{0, 0}, {1, 1}}, {}, {.Texture = &changing, .Lit = true});
    list.BeginStencil();
    list.AddQuad({{4, 4}, {28, 28}}, {}, {}, {});
    list.EndStencil();
    list.AddQuad({{0, 0}, Size}, {{0, 0}, {1, 1}}, {}, {.Texture = &doomed});
    list.PushScissor({{0, 0}, {16, 32}});
    list.AddQuad({{0, 0}, Size}, {{0, 0}, {1, 1}}, {}, {.Texture = &changing, .Tint = Grey, .Lit = true});
    list.PopScissor();
    list.PopStencil();
    list.BeginView();
    list.AddQuad({{0, 24}, {32, 32}}, {{0, 0}, {1, 1}}, {}, {.Texture = &doomed, .Tint = colors::Blue});
    return list;
}

bool SamePixels(const TexturePtr& one, const TexturePtr& other) {
    return one && other && std::ranges::equal(one->Bytes(), other->Bytes());
}

/// The scene of a red texture that a test may change and a green one that it may free, and its picture drawn at once.
class LaterCaptures : public testing::Test {
protected:
    GraphicsDevice& device = GraphicsDevice::Current();
    const TexturePtr changing = Solid(colors::Red);
    TexturePtr doomed = Solid(colors::Green);
    const DrawList list = Scene(*changing, *doomed);
    const TexturePtr atTheCall = Rendering::Capture(list);
};

TEST_F(LaterCaptures, ShowTheListAsItWasAtTheCallThoughItsTexturesChangeOrGoMeanwhile) {
    ASSERT_GE(list.DrawCalls(), 2u * LaterCapture::DrawingSteps) << "too few batches to be drawn in parts";

    const auto later = device.CaptureLater(list);
    changing->Fill(Color32::From(colors::Blue));
    changing->Apply();
    doomed.reset();
    // Each frame between the steps draws the changed texture under a light map of its own, and frees the copy of the
    // texture that went.
    DrawList frame;
    frame.Reset(Size);
    frame.BeginView({.Clear = colors::Black});
    const std::array<MeshVertex, 3> light{{{{32, 32}}, {{32, 0}}, {{0, 32}}}};
    frame.AddLight(light, std::array<std::uint32_t, 3>{0, 1, 2}, {});
    frame.AddQuad({{0, 0}, Size}, {{0, 0}, {1, 1}}, {}, {.Texture = changing.get()});
    int steps = 1;
    while (!later->Advance()) {
        EXPECT_EQ(later->Picture(), nullptr);
        device.Present(frame, {0, 0, 32, 32});
        ++steps;
    }
    EXPECT_EQ(steps, LaterCapture::DrawingSteps + 1) << "a step for each part and one to read it back";
    EXPECT_TRUE(SamePixels(later->Picture(), atTheCall));
    EXPECT_TRUE(later->Advance());
}

TEST_F(LaterCaptures, AnotherCaptureMeanwhileFinishesTheDrawingFirst) {
    const auto first = device.CaptureLater(list);
    EXPECT_FALSE(first->Advance());
    changing->Fill(Color32::From(colors::Blue));
    changing->Apply();
    const TexturePtr blue = Rendering::Capture(list);
    const auto second = device.CaptureLater(list);
    EXPECT_FALSE(SamePixels(blue, atTheCall));

    // A third, begun before either has taken a step, finishes the second's drawing too.
    changing->Fill(Color32::From(colors::White));
    changing->Apply();
    const auto third = device.CaptureLater(list);
    for (const auto* capture : {&first, &second, &third}) {
        while (!(*capture)->Advance()) {
        }
    }
    EXPECT_TRUE(SamePixels(first->Picture(), atTheCall));
    EXPECT_TRUE(SamePixels(second->Picture(), blue));
    EXPECT_TRUE(SamePixels(third->Picture(), Rendering::Capture(list)));
    EXPECT_FALSE(SamePixels(third->Picture(), blue));
}

TEST_F(LaterCaptures, OneThatCannotBeDrawnLeavesTheCapturesAfterItWhole) {
    {
        // A picture of no pixels has nowhere to be drawn.
        DrawList nothing;
        nothing.Reset({0, 0});
        nothing.BeginView();
        nothing.AddQuad({{0, 0}, Size}, {{0, 0}, {1, 1}}, {}, {.Texture = changing.get()});
        const auto failing = device.CaptureLater(std::move(nothing));
        EXPECT_ANY_THROW(while (!failing->Advance()){});
    }
    EXPECT_TRUE(SamePixels(Rendering::Capture(list), atTheCall));
    const auto later = device.CaptureLater(list);
    while (!later->Advance()) {
    }
    EXPECT_TRUE(SamePixels(later->Picture(), atTheCall));
}

}  // namespace
}  // namespace engine
