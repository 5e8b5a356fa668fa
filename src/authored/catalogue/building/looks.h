#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/objects/variants/object_images_data.h"

namespace plonx {

/// One look of an object.
struct Look {
    /// One for each picture that changes, by name in `assets/art`.
    std::vector<std::string> Pictures;
    /// The colour of its swatch. Without one, the swatch shows the first picture.
    std::optional<Color> Swatch;
};

/// The first look is chosen to begin with. Saves hold a look's position in the list: add new ones at the end.
std::shared_ptr<ObjectImagesDataLibrary> MakeLooks(const std::vector<Look>& looks);

}  // namespace plonx
