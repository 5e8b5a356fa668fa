/*
 * Copies framebuffers into pixel pack buffers and later maps those to give their bytes to the
 * sinks. A read is pending exactly while its sink is set, and `Collect` empties the sink so that
 * `Start` can take the buffer again. Both unbind the pack buffer when done, since a bound one
 * would catch other pixel reads.
 */
#include "engine/render/gl/frame_reads.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {

void FrameReads::Start(int width, int height, FrameSink sink) {
    if (width <= 0 || height <= 0 || !sink) {
        return;
    }
    // A buffer whose read has been handed over is taken again; otherwise one more is made.
    auto free = std::ranges::find_if(_reads, [](const Read& read) { return !read.Sink; });
    if (free == _reads.end()) {
        _reads.push_back({.Buffer = std::make_unique<GlObject>(glGenBuffers, glDeleteBuffers)});
        free = _reads.end() - 1;
    }
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, free->Buffer->Name());
    // The capacity must be the exact size, as `Collect` hands over all of it: 640 by 480 gives
    // 1,228,800 bytes.
    if (free->Capacity != size) {
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_READ);
        free->Capacity = size;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // With a pack buffer bound, the null pointer means offset zero in that buffer.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    free->Width = width;
    free->Height = height;
    free->Sink = std::move(sink);
    free->Order = _started++;
}

void FrameReads::Collect() {
    std::vector<Read*> started;
    for (Read& read : _reads) {
        if (read.Sink) {
            started.push_back(&read);
        }
    }
    if (started.empty()) {
        return;
    }
    std::ranges::sort(started, {}, &Read::Order);
    for (Read* read : started) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, read->Buffer->Name());
        const void* pixels =
            glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(read->Capacity), GL_MAP_READ_BIT);
        // Taken out even when mapping failed, which frees the buffer and drops that frame.
        const FrameSink sink = std::exchange(read->Sink, {});
        if (pixels != nullptr) {
            sink({static_cast<const std::uint8_t*>(pixels), read->Capacity}, read->Width, read->Height);
        }
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

bool FrameReads::IsReading() const {
    return std::ranges::any_of(_reads, [](const Read& read) { return static_cast<bool>(read.Sink); });
}

}  // namespace engine
