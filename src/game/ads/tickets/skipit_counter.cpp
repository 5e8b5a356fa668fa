/*
 * Follows the ticket balance on screen. Enabling the counter shows the provider's balance at once,
 * while a change that arrives when it is active is counted up or down by a routine. Two numbers
 * carry this: the target, which is the real balance, and the current value, which is what the text
 * shows.
 */
#include "game/ads/tickets/skipit_counter.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

std::string SkipitCounter::Format(int value) {
    // The width counts the minus sign and is only a minimum: -7 reads -0007, and 123456 is shown
    // in full.
    return fmt::format("{:05}", value);
}

void SkipitCounter::Construct(Container& container) {
    _provider = &container.Resolve<SkipItProvider>();
    _windowsFacade = container.TryResolve<WindowsFacade>();
    _provider->CountUpdated.Subscribe(this, &SkipitCounter::OnSkipItUpdated);
}

void SkipitCounter::Awake() {
    if (button) {
        button->OnClick.Subscribe(this, &SkipitCounter::OnButtonClicked);
    }
}

void SkipitCounter::OnEnable() {
    if (_provider) {
        _targetValue = _currentValue = _provider->SkipCount();
    }
    Show();
}

void SkipitCounter::OnSkipItUpdated(int count) {
    _targetValue = count;
    // The count in progress is cancelled before another begins, as both would step the same
    // current value.
    _cancellationTokenSource.Cancel();
    if (IsActiveAndEnabled()) {
        CountToTarget(_cancellationTokenSource.Token());
    }
}

Routine SkipitCounter::CountToTarget(CancellationToken token) {
    while (_currentValue != _targetValue) {
        // From 3 to a target of 5 it shows 4, waits, shows 5, waits once more and ends. The target
        // is read anew at each step.
        _currentValue += _currentValue < _targetValue ? 1 : -1;
        Show();
        co_await Seconds(AccrualDelay).Unless(token);
    }
}

void SkipitCounter::Show() const {
    if (_text) {
        _text->SetText(Format(_currentValue));
    }
}

void SkipitCounter::OnButtonClicked() {
    OnButtonClick.Fire();
    if (_windowsFacade) {
        _windowsFacade->ChangeWindow(WindowType::SkipItPopup);
    }
}

}  // namespace plonx
