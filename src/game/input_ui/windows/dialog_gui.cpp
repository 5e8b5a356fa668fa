/*
 * Shows a yes/no question, hides the HUD meanwhile and runs the action of the chosen answer.
 * `_hidesMainGui` remembers whether the HUD is hidden, so showing twice or hiding twice sends no
 * extra signal.
 */
#include "game/input_ui/windows/dialog_gui.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/signals.h"

namespace plonx {

namespace {
constexpr float TypingTime = 2;
}

Task<> DialogGUI::Show(Action yesClicked, Action noClicked) {
    _rootGo->SetActive(true);
    // `Construct` supplies the bus, which the next step needs to hide the HUD.
    while (!_signalBus) {
        co_await NextFrame();
    }
    // The dialog may have been hidden again during the wait, and then the HUD must stay as it is.
    SetHidesMainGui(IsActive());
    _chatTextTmp->SetText("");
    TweenTyping(*_chatTextTmp, _chatText, TypingTime);
    AnswerWith(*_yesButton, yesClicked);
    AnswerWith(*_yesBgButton, yesClicked);
    AnswerWith(*_noButton, noClicked);
}

Task<> DialogGUI::ShowAsync(ShowParamsPtr) {
    Show(nullptr, nullptr);
    OnShow();
    co_return;
}

Task<> DialogGUI::HideAsync() {
    OnHide();
    SetHidesMainGui(false);
    _rootGo->SetActive(false);
    co_return;
}

void DialogGUI::Construct(Container& container) {
    container.Fill(_signalBus);
}

void DialogGUI::SetHidesMainGui(bool hides) {
    // The signal toggles the HUD, so one too many would leave that hidden for good.
    if (std::exchange(_hidesMainGui, hides) != hides) {
        _signalBus->Fire(UiSignals::HideMainGUI{true});
    }
}

void DialogGUI::AnswerWith(UiButton& button, Action action) {
    // Without this, showing the dialog again would leave the earlier action subscribed beside the
    // new one.
    button.OnClick.Unsubscribe(this);
    button.OnClick.Subscribe(this, [this, action = std::move(action)] {
        // Hiding comes first, so an action that shows the dialog again is not undone.
        HideAsync();
        if (action) {
            action();
        }
    });
}

}  // namespace plonx
