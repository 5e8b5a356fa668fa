#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class SkipItProvider;
class WindowsFacade;

/// Shows the player's tickets with five digits at least, and counts one step at a time to a new balance. Pressed, it
/// opens the window of the free ticket offer.
class SkipitCounter final : public Component {
public:
    /// Seconds of game time for each step of the count.
    static constexpr float AccrualDelay = 0.05f;

    Ref<UiText> _text;
    /// Optional: makes the counter pressable.
    Ref<UiButton> button;

    /// Raised when the counter is pressed, before the window opens.
    Event<> OnButtonClick;

    /// The number on display.
    int CurrentValue() const { return _currentValue; }
    /// The text of a number on the counter: 7 reads 00007.
    static std::string Format(int value);

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnEnable() override;

    void OnSkipItUpdated(int count);
    void OnButtonClicked();
    Routine CountToTarget(CancellationToken token);
    void Show() const;

    SkipItProvider* _provider = nullptr;
    Ref<WindowsFacade> _windowsFacade;
    int _targetValue = 0;
    int _currentValue = 0;
    CancellationSource _cancellationTokenSource;
};

}  // namespace plonx
