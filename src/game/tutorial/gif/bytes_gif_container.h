#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/animated_image.h"

namespace plonx {

/// One short looping animation, ready to play. Pages of the knowledge base name theirs like "07.gif".
struct FramesContainer {
    std::vector<AnimationFrame> ListFrames;
    std::string GifPath;
    /// Shown by the hub.
    std::string Title;
    std::string Description;
};

/// All the animations, in the hub's order.
class BytesGifContainer {
public:
    std::vector<FramesContainer> _byteGifs;
    /// The names as they were authored; nothing reads them.
    std::vector<std::string> _gifPath;

    const std::vector<FramesContainer>& byteGifs() const { return _byteGifs; }
    /// The first animation of that name, or null.
    const FramesContainer* GetFrameContainer(const std::string& path) const;
};

using BytesGifContainerPtr = std::shared_ptr<const BytesGifContainer>;

}  // namespace plonx
