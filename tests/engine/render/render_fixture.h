/*
 * Gives the rendering tests a running engine, a small screen and a camera under which world
 * positions and pixel positions are the same numbers. A test adds nodes and renderers, takes a
 * picture with Shoot or puts one into _shot itself, and then asks Shows about single pixels. Shows
 * reads _shot, so a picture must be there first.
 */
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace engine {

/// A black screen of 100 by 100 pixels whose camera shows one world unit to the pixel, from the origin.
class RenderTest : public testing::Test {
protected:
    RenderTest() {
        Screen::SetSize(100, 100);
        // Half the height of the view: 100 units fill the 100 pixels, and with the camera at 50,
        // 50 the view runs from 0 to 100 both ways.
        _camera.OrthographicSize = 50;
    }

    static Node& AddNode(Vec2 position = {}) {
        Node& node = Scenes::Persistent().AddRoot("Node");
        node.SetPosition(position);
        return node;
    }

    static SpriteRenderer& AddBox(Node& node, Vec2 size, const Color& color = colors::White) {
        auto& box = node.AddComponent<SpriteRenderer>();
        box.SetSprite(Sprite::White());
        box.SetSize(size);
        box.Color = color;
        return box;
    }

    /// Art that is 40 units square.
    static SpritePtr Art(const std::string& shapes, SpriteSettings settings = {}) {
        settings.PixelsPerUnit = 1;
        return Sprite::FromSvg(R"(<svg width="40" height="40">)" + shapes + "</svg>", settings);
    }

    void Shoot() { _shot = Rendering::Get().CaptureScreen(); }

    /// Whether a pixel of the last shot has this colour.
    testing::AssertionResult Shows(int x, int y, const Color& color) const {
        constexpr int Tolerance = 6;
        const Color32 seen = _shot->Pixel(x, y);
        const Color32 wanted = Color32::From(color);
        // All four channels have to be within the tolerance, alpha included; the first that is not
        // ends the check with the colour found.
        for (const auto channel : {&Color32::R, &Color32::G, &Color32::B, &Color32::A}) {
            if (std::abs(seen.*channel - wanted.*channel) <= Tolerance) {
                continue;
            }
            return testing::AssertionFailure()
                   << "the pixel is " << +seen.R << ' ' << +seen.G << ' ' << +seen.B << ' ' << +seen.A;
        }
        return testing::AssertionSuccess();
    }

    Runtime _runtime;
    // Must stay below _runtime: members are set up in the order of their declaration, and this one
    // already adds a node to a scene.
    Camera& _camera = AddNode({50, 50}).AddComponent<Camera>();
    TexturePtr _shot;
};

}  // namespace engine
