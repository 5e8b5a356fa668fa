#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
class UiRect;
}  // namespace engine

namespace plonx {

/// The lock that lies over a tile until the tile is unlocked.
class PresetLocker final : public Component {
public:
    Ref<UiButton> _button;
    /// Slides away first.
    Ref<UiRect> _bait;
    Ref<UiImage> _lock;

    Event<>& OnClick() const;
    /// Plays the unlocking.
    void Hide();
    /// Stops taking presses, plays the unlocking and then removes itself.
    Task<> HideAndDestroy();

private:
    static constexpr float _animationDuration = 1.25f;
    static constexpr float _allAnimationsDuration = 2.5f;
    static constexpr float _scale = 1.5f;
};

}  // namespace plonx
