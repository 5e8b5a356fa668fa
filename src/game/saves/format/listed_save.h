#pragma once

#include <string>

#include "engine/render/textures/sprite.h"

namespace plonx {

/// Where an entry of the location picker comes from.
enum class SaveType { Pure = 0, Preset = 1, Save = 2, Modification = 3 };

/// What the location picker lists: a location as it is, a save or a construction.
class ISaveMeta {
public:
    std::string Name;
    std::string LocationId;

    virtual ~ISaveMeta() = default;

    virtual plonx::SaveType SaveType() const = 0;
    virtual std::string Description() const = 0;
    /// Null if there is no picture.
    virtual engine::SpritePtr PreviewImage() const = 0;
};

}  // namespace plonx
