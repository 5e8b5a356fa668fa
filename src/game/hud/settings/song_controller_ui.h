#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiToggle;
}  // namespace engine

namespace plonx {

/// The switch for all sound. It puts the stored choice into effect when it wakes.
class SongControllerUI final : public Component {
public:
    Ref<UiToggle> enable;
    Ref<UiToggle> disable;

    // Switching either toggle off does nothing.
    void EnableToggle(bool value);
    void DisableToggle(bool value);
    void LoadState();

private:
    void Awake() override;
    void SetSound(bool isOn);
};

}  // namespace plonx
