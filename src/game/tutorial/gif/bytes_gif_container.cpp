/*
 * Finds an animation by exact name with a linear search and returns a pointer into the stored
 * vector.
 */
#include "game/tutorial/gif/bytes_gif_container.h"

#include <algorithm>

namespace plonx {

const FramesContainer* BytesGifContainer::GetFrameContainer(const std::string& path) const {
    const auto found = std::ranges::find(_byteGifs, path, &FramesContainer::GifPath);
    return found == _byteGifs.end() ? nullptr : &*found;
}

}  // namespace plonx
