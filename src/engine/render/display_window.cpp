#include "engine/render/display_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/render/textures/surface.h"

namespace engine {

namespace {

/// The largest centred part of the window that has the picture's proportions.
PixelRect Fit(Vec2 picture, int windowWidth, int windowHeight) {
    const Vec2 scales = Vec2(windowWidth, windowHeight) / picture;
    const Vec2 size = picture * std::min(scales.x, scales.y);
    const int width = std::max(static_cast<int>(std::lround(size.x)), 1);
    const int height = std::max(static_cast<int>(std::lround(size.y)), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

/// Left to itself SDL settles for a driver that shows nothing, and the game would run unseen. The environment's own
/// choice still holds.
void AllowOnlyVisibleDrivers() {
    // Wayland's library prints a complaint of its own when it has nowhere to look.
    const bool mayFindWayland = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayFindWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

}  // namespace

DisplayWindow::DisplayWindow(const Settings& settings) {
    unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    AllowOnlyVisibleDrivers();
    _device = std::make_unique<GraphicsDevice>(settings.Title.c_str(), settings.Width, settings.Height, flags);
}

DisplayWindow::~DisplayWindow() = default;

int DisplayWindow::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_device->Window(), &width, nullptr);
    return width;
}

int DisplayWindow::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_device->Window(), nullptr, &height);
    return height;
}

void DisplayWindow::SetIcon(const Texture& icon) {
    SDL_SetWindowIcon(_device->Window(), ToSurface(icon).get());
}

void DisplayWindow::Present(const DrawList& frame) {
    _device->Present(frame, Fit(frame.TargetSize(), Width(), Height()));
}

Vec2 DisplayWindow::MouseToScreen(Vec2 position) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_device->Window(), &width, &height);
    return TouchToScreen(position / Vec2(std::max(width, 1), std::max(height, 1)));
}

Vec2 DisplayWindow::TouchToScreen(Vec2 position) const {
    const Rect picture = Fit(Screen::Size(), Width(), Height()).ToRect();
    const Vec2 pixel = Vec2{position.x, 1 - position.y} * Vec2(Width(), Height());
    return (pixel - picture.Min) / picture.Size() * Screen::Size();
}

}  // namespace engine
