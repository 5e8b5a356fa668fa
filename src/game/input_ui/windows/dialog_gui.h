#pragma once

#include <functional>
#include <string>

#include "game/input_ui/windows/screen_window.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class SignalBus;
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

/// A question that types itself in and is answered with yes or no. The HUD is hidden for as long as it is up.
class DialogGUI : public Window, public IInit, public IScreenWindow {
public:
    using Action = std::function<void()>;

    std::string _chatText;
    Ref<UiText> _chatTextTmp;
    Ref<UiButton> _yesButton;
    /// A second button, behind the dialog, that also answers yes.
    Ref<UiButton> _yesBgButton;
    Ref<UiButton> _noButton;
    /// What is shown and hidden.
    Ref<Node> _rootGo;

    bool IsActive() const { return _rootGo->IsActiveSelf(); }
    /// An answer hides the dialog and then runs its action, which may be empty. Showing it again replaces the actions.
    Task<> Show(Action yesClicked, Action noClicked);

    void Init() override {}
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::DialogGUI; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

protected:
    void Construct(Container& container) override;
    virtual void OnHide() {}
    virtual void OnShow() {}

private:
    void SetHidesMainGui(bool hides);
    void AnswerWith(UiButton& button, Action action);

    SignalBus* _signalBus = nullptr;
    bool _hidesMainGui = false;
};

}  // namespace plonx
