#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

class TimeScaleService;

/// Pauses and resumes the game, and shows which it is, whoever has set the speed.
class PlayPauseButton final : public Component {
public:
    /// Time that is no faster than this counts as paused.
    static constexpr float PausedTimeScale = 0.01f;

    Ref<UiButton> button;
    /// The looks for paused and for running.
    Ref<Node> activeStateView;
    Ref<Node> inactiveStateView;

private:
    void Construct(Container& container) override;

    void OnTimeScaleUpdated(float timeScale);
    void ChangeIsActiveState();

    TimeScaleService* _timeScaleService = nullptr;
    /// Whether the game is paused.
    bool _isActive = false;
};

}  // namespace plonx
