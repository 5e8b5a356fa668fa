#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace engine {

/// Takes the pixels of a shown frame: RGBA rows from the bottom, premultiplied as they were shown.
using FrameSink = std::function<void(std::span<const std::uint8_t> rgba, int width, int height)>;

/// Reads drawn pictures into pixel buffers, which the graphics device fills while the game goes on, and hands each
/// over when it is collected, a frame later, so that neither the game nor the device waits for the other.
class FrameReads {
public:
    /// Starts reading the bound read framebuffer.
    void Start(int width, int height, FrameSink sink);
    /// Hands over every read that was started, oldest first.
    void Collect();
    bool IsReading() const;

private:
    struct Read {
        std::unique_ptr<GlObject> Buffer;
        std::size_t Capacity = 0;
        int Width = 0;
        int Height = 0;
        FrameSink Sink;
        std::uint64_t Order = 0;
    };

    std::vector<Read> _reads;
    std::uint64_t _started = 0;
};

}  // namespace engine
