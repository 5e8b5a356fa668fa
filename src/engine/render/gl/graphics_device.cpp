/*
 * Ties an SDL window to its OpenGL ES context and painter, shows lists in it, and takes pictures
 * of lists at once or over several frames. The window carries a pointer to its device, through
 * which `Current` finds the device from whichever context is current. Shown frames and later
 * captures are both read back through `FrameReads`, each with its own. A new capture first
 * finishes the drawing of the one before, which the device knows only weakly, so dropping a
 * capture abandons it.
 */
#include "engine/render/gl/graphics_device.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/gl/painter.h"

namespace engine {

namespace {

constexpr const char* DeviceKey = "GraphicsDevice";

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// The attributes must be set before the window is created, as SDL picks the window's pixel format
// and the context's version from them.
SDL_Window* OpenWindow(const char* title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) {
        Fail("A window could not be opened");
    }
    return window;
}

GraphicsDevice* MakeOffscreenDevice() {
    // Nobody pumps events here, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this hint win over a video driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return new GraphicsDevice("", 1, 1, SDL_WINDOW_HIDDEN);
}

}  // namespace

GraphicsDevice::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

GraphicsDevice::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice& GraphicsDevice::Current() {
    // SDL is asked for a window only while its video subsystem runs; with none current, the
    // offscreen device serves.
    if (SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr) {
        return *static_cast<GraphicsDevice*>(SDL_GetWindowData(window, DeviceKey));
    }
    // It serves every run of the process, and is never destroyed, since the driver's own exit handlers may run first.
    static GraphicsDevice* const offscreen = MakeOffscreenDevice();
    // Repeated at each such call, because a window opened and closed in between leaves no context
    // current.
    SDL_GL_MakeCurrent(offscreen->Window(), offscreen->_context.get());
    return *offscreen;
}

// The members are made in the order of their declaration: video, window, context, and the painter
// last. They go in reverse, so the painter goes before the context.
GraphicsDevice::GraphicsDevice(const char* title, int width, int height, unsigned windowFlags)
    : _window(OpenWindow(title, width, height, windowFlags), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) {
        Fail("The graphics driver does not offer OpenGL ES 3.0");
    }
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowData(_window.get(), DeviceKey, this);
    _painter = std::make_unique<Painter>();
}

// Defined here because destroying the painter needs its full type, which the header only declares.
GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Present(const DrawList& list, const PixelRect& area) {
    // The reads of the frame before have had a frame to finish.
    _reads.Collect();
    _painter->Submit(list);
    // Read after the list is drawn and before the swap. The exchange empties the request, so one
    // request reads one frame.
    if (_wantedRead) {
        _reads.Start(static_cast<int>(list.TargetSize().x), static_cast<int>(list.TargetSize().y),
                     std::exchange(_wantedRead, {}));
    }
    _painter->CopyToWindow(area);
    SDL_GL_SwapWindow(_window.get());
    ++_framesShown;
}

void GraphicsDevice::FinishFrameReads() {
    // Forgotten before the hand-over, so that a request made by a sink during it survives.
    _wantedRead = {};
    _reads.Collect();
}

TexturePtr GraphicsDevice::Capture(const DrawList& list) {
    if (const auto drawing = _drawing.lock()) {
        drawing->FinishDrawing();
    }
    return _painter->Capture(list);
}

std::shared_ptr<LaterCapture> GraphicsDevice::CaptureLater(DrawList list) {
    if (const auto drawing = _drawing.lock()) {
        drawing->FinishDrawing();
    }
    // The textures are held while the list is still whole, before it is moved into the capture.
    HeldTextures textures = _painter->Hold(list);
    auto capture = std::make_shared<LaterCapture>(*this, std::move(list), std::move(textures));
    _drawing = capture;
    return capture;
}

// Splits the list at batch borders into steps of about equal index counts. Four batches of 30
// indices give the ends 2, 3 and 4: the first step stops once 60 times 3 is no longer below 120.
// One big batch gives 1, 1 and 1, so later steps may draw nothing, and an empty list gives three
// empty steps.
LaterCapture::LaterCapture(GraphicsDevice& device, DrawList list, HeldTextures textures)
    : _device(&device), _list(std::move(list)), _textures(std::move(textures)) {
    std::size_t triangles = 0;
    for (const DrawList::Batch& batch : _list.Batches()) {
        triangles += batch.IndexCount;
    }
    std::size_t reached = 0;
    std::size_t batch = 0;
    for (int part = 1; part < DrawingSteps; ++part) {
        while (batch < _list.Batches().size() && reached * DrawingSteps < triangles * part) {
            reached += _list.Batches()[batch++].IndexCount;
        }
        _partEnds.push_back(batch);
    }
    _partEnds.push_back(_list.Batches().size());
}

bool LaterCapture::Advance() {
    if (_picture) {
        return true;
    }
    if (IsDrawing()) {
        DrawPart();
        return false;
    }
    _reads.Collect();
    // The sink sets the picture during `Collect`. It is still null if the buffer could not be
    // mapped or the target had no area.
    if (!_picture) {
        throw std::runtime_error("The picture could not be read back from the graphics device");
    }
    return true;
}

void LaterCapture::FinishDrawing() {
    while (IsDrawing()) {
        DrawPart();
    }
}

void LaterCapture::DrawPart() {
    // The count goes up before `IsDrawing` is asked below, so the step that takes the last end
    // also starts the read.
    const std::size_t end = _partEnds[_drawnParts++];
    _device->_painter->SubmitHeld(_list, _textures, _drawnBatches, end);
    _drawnBatches = end;
    if (IsDrawing()) {
        return;
    }
    const int width = static_cast<int>(_list.TargetSize().x);
    const int height = static_cast<int>(_list.TargetSize().y);
    // Capturing `this` holds because `_reads` is a member and runs the sink only from `Advance`.
    _reads.Start(width, height, [this](std::span<const std::uint8_t> rgba, int readWidth, int readHeight) {
        TexturePtr picture = Texture::Create(readWidth, readHeight);
        std::ranges::copy(rgba.first(picture->Bytes().size()), picture->Bytes().begin());
        Painter::Unpremultiply(picture->Bytes());
        _picture = std::move(picture);
    });
    // The device has what it needs of them.
    _list = DrawList();
    _textures.clear();
}

}  // namespace engine
