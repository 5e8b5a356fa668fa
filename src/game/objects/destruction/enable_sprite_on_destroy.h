#pragma once

#include <vector>

#include "game/objects/destruction/wreck_look_effect.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

/// Shows or hides sprites of an object that has died.
class EnableSpriteOnDestroy final : public WreckLookEffect {
public:
    struct Settings {
        bool IsEnable = true;
        Ref<SpriteRenderer> Sprite;
    };

    std::vector<Settings> _settings;

private:
    void Start() override;
    void ShowWreck() override;
    void ShowWhole() override;

    std::vector<Settings> _whole;
};

}  // namespace plonx
