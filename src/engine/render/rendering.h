#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/renderers/material.h"
#include "engine/render/textures/texture.h"

namespace engine {

class Camera;
class LaterCapture;
class Renderer;

/// A picture of chosen renderers, unlit.
struct RendererCapture {
    /// The part of the world that fills the picture.
    Rect Area;
    int Width = 0;
    int Height = 0;
    Color Background = colors::Clear;
    /// False draws them with the replacement in place of their own materials.
    bool UseOwnMaterials = true;
    Material Replacement;
};

/// Turns the scenes into pictures. Building a frame touches no graphics device; the functions that give a
/// texture use the window's, or make one without a display when there is no window.
class Rendering {
public:
    static Rendering& Get();

    /// Raised for each camera after its renderers, with its view still open. Not raised by `CaptureCamera`.
    Event<Camera&, DrawList&> OnDrawCamera;
    /// Raised after all cameras, in a view measured in screen pixels.
    Event<DrawList&> OnDrawOverlay;
    /// Raised last, in the same view: what the machine itself lays over the game, such as advertisements.
    Event<DrawList&> OnDrawDevice;

    /// Lists what every enabled camera sees, lowest depth first, and then the overlay. The list is valid until
    /// the next call, and must be submitted before the game goes on.
    const DrawList& BuildFrame();

    /// The whole screen as the player sees it.
    TexturePtr CaptureScreen();
    /// What a camera sees, without the interface, at its own height in the world and the picture's proportions.
    TexturePtr CaptureCamera(const Camera& camera, int width, int height);
    /// The picture that `CaptureCamera` would give now, drawn and read back in the next two frames' steps.
    std::shared_ptr<LaterCapture> CaptureCameraLater(const Camera& camera, int width, int height);
    /// Draws the renderers in the order given.
    TexturePtr CaptureRenderers(std::span<Renderer* const> renderers, const RendererCapture& capture);
    /// Submits any list and reads the result back.
    static TexturePtr Capture(const DrawList& list);

private:
    DrawList _frame;
    DrawList _capture;
};

}  // namespace engine
