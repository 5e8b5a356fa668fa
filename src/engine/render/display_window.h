#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class GraphicsDevice;
class Texture;

/// The desktop window that shows the game. It starts SDL's video subsystem; pumping events is the caller's.
class DisplayWindow {
public:
    struct Settings {
        std::string Title;
        int Width = 1280;
        int Height = 720;
        /// Covers the display, whatever the width and height.
        bool Fullscreen = false;
    };

    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display or no OpenGL ES 3.
    explicit DisplayWindow(const Settings& settings);
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    /// The present size in pixels, which the caller gives to `Screen::SetSize` at the start.
    int Width() const;
    int Height() const;
    void SetIcon(const Texture& icon);

    /// Shows a frame, scaled to fit the window. It never waits for the display's refresh.
    void Present(const DrawList& frame);

    /// From a mouse position as SDL gives it (from the window's top left) to a screen point.
    Vec2 MouseToScreen(Vec2 position) const;
    /// From a finger position as SDL gives it (0 to 1, from the window's top left) to a screen point.
    Vec2 TouchToScreen(Vec2 position) const;

private:
    std::unique_ptr<GraphicsDevice> _device;
};

}  // namespace engine
