#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/frame_reads.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/textures/texture.h"

struct SDL_Window;

namespace engine {

class GraphicsDevice;
class Painter;

/// A picture of a list as it would be at the call, drawn and read back over the frames that follow, so that none of
/// them pays for all of it. It holds the device's copies of the textures that the list reads, as they were.
class LaterCapture {
public:
    /// How many steps draw the list, each about as many of its triangles.
    static constexpr int DrawingSteps = 3;

    LaterCapture(GraphicsDevice& device, DrawList list, HeldTextures textures);

    /// Takes the next step, one a frame: the drawing steps draw a part of the list each, the last of them starting to
    /// read it back, and the step after takes the pixels. True once the picture is there.
    bool Advance();
    /// Draws what is left at once, since another capture is to be drawn, and starts reading it back.
    void FinishDrawing();
    /// Null until `Advance` has given true.
    const TexturePtr& Picture() const { return _picture; }

private:
    bool IsDrawing() const { return _drawnParts < _partEnds.size(); }
    void DrawPart();

    GraphicsDevice* _device;
    DrawList _list;
    HeldTextures _textures;
    /// Where each drawing step ends, in batches.
    std::vector<std::size_t> _partEnds;
    std::size_t _drawnBatches = 0;
    std::size_t _drawnParts = 0;
    FrameReads _reads;
    TexturePtr _picture;
};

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
    /// The same picture as `Capture` gives now, taken over the next frames. Captures are drawn one at a time, so one
    /// made meanwhile first finishes the drawing of this.
    std::shared_ptr<LaterCapture> CaptureLater(DrawList list);

    /// Reads the next frame that `Present` shows as it is drawn, and hands it to `sink`, on this thread, when the
    /// frame after it is shown or at `FinishFrameReads`.
    void ReadNextShownFrame(FrameSink sink) { _wantedRead = std::move(sink); }
    /// Hands over the frames being read, and forgets a read asked for whose frame has not been shown.
    void FinishFrameReads();
    /// How many frames `Present` has shown.
    std::int64_t FramesShown() const { return _framesShown; }

private:
    friend class LaterCapture;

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
    /// The capture that is being drawn in parts.
    std::weak_ptr<LaterCapture> _drawing;
    std::int64_t _framesShown = 0;
};

}  // namespace engine
