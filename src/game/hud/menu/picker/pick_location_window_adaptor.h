#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace plonx {

class MainMenuTogglesBase;

/// Moves the picker aside while a sub-menu is open. It belongs on a node that stays active.
class PickLocationWindowAdaptor final : public Component {
public:
    Ref<UiRect> _rectTransform;
    std::vector<Ref<MainMenuTogglesBase>> _toggles;

    void MoveWindow(bool state);

private:
    static constexpr float _defaultCanvasSize = 1920;
    static constexpr float _sizeOffset = 450;
    static constexpr float _positionOffset = 225;

    void Start() override;

    bool _windowMoved = false;
    Vec2 _rectSizeDelta{};
    /// Anchored, so that it still holds after the screen has changed its size.
    Vec2 _rectPosition{};
};

}  // namespace plonx
