#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gl/frame_reads.h"
#include "engine/render/textures/texture.h"

struct SDL_Window;

namespace engine {

class DrawList;
class Painter;

/// An OpenGL ES 3 context with the SDL window that it belongs to.
class GraphicsDevice {
public:
    /// The device of the open window. Without one, a device that needs no display is made on first use.
    static GraphicsDevice& Current();

    /// `windowFlags` are SDL's. Throws `std::runtime_error` when there is no window or context to be had.
    GraphicsDevice(const char* title, int width, int height, unsigned windowFlags);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    SDL_Window* Window() const { return _window.get(); }

    /// Draws the list into a part of the window, in pixels, and shows it.
    void Present(const DrawList& list, const PixelRect& area);
    TexturePtr Capture(const DrawList& list);

    /// Reads the next frame that `Present` shows as it is drawn, and hands it to `sink`, on this thread, when the
    /// frame after it is shown or at `FinishFrameReads`.
    void ReadNextShownFrame(FrameSink sink) { _wantedRead = std::move(sink); }
    /// Hands over the frames being read, and forgets a read asked for whose frame has not been shown.
    void FinishFrameReads();
    /// How many frames `Present` has shown.
    std::int64_t FramesShown() const { return _framesShown; }

private:
    /// Keeps SDL's video subsystem running.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    VideoSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Painter> _painter;
    FrameReads _reads;
    FrameSink _wantedRead;
    std::int64_t _framesShown = 0;
};

}  // namespace engine
