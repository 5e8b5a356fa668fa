#pragma once

#include <string>

#include "game/saves/format/listed_save.h"

namespace plonx {

/// One playable location.
class LocationData : public ISaveMeta {
public:
    bool IsLoadingByDefault = false;
    engine::SpritePtr SpriteImage;
    std::string SceneName;
    std::string PresetDecription;

    plonx::SaveType SaveType() const override { return plonx::SaveType::Pure; }
    std::string Description() const override { return PresetDecription; }
    engine::SpritePtr PreviewImage() const override { return SpriteImage; }
};

}  // namespace plonx
