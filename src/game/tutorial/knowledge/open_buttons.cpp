/*
 * Wires buttons to the services that open tutorial windows and the scenario picker. Construct
 * fetches the service, waking or starting subscribes to the press, and the press calls Open or the
 * facade. A service that could not be resolved stays null, and the press then opens nothing. One
 * button also runs a task that shifts it whenever the library changes size.
 */
#include "game/tutorial/knowledge/open_buttons.h"

#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/menus/window_type.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {

void BaseOpenButton::Construct(Container& container) {
    _windowTutorialService = container.TryResolve<WindowTutorialService>();
}

void BaseOpenButton::OnAwake() {
    if (_button) {
        _button->OnClick.Subscribe(this, &BaseOpenButton::Open);
    }
}

// An override of OnAwake has to end up in the base version, which is what connects the press to
// Open.
void BaseOpenTutorialButton::OnAwake() {
    if ((tutorialType == TutorialType::Library || tutorialType == TutorialType::Tools) && _redDotPlacement) {
        _redDotPlacement->SetDotStatus(false);
    }
    BaseOpenButton::OnAwake();
}

void BaseOpenTutorialButton::Open() {
    if (!_windowTutorialService) {
        return;
    }
    // A path such as "copy_tool" is passed on as "COPY TOOL"; without one, the service gets the
    // chapter alone.
    if (_tutorialPath.empty()) {
        _windowTutorialService->Open(windowId, tutorialType);
    } else {
        _windowTutorialService->Open(windowId, tutorialType, TutorialDisplayName(_tutorialPath));
    }
}

void DefaultOpenButton::Open() {
    if (_windowTutorialService) {
        _windowTutorialService->Open(windowId, TutorialType::Empty);
    }
    // Counted even if there was no service to open the window.
    AnalyticsManager::LogCustom("tutorial_hub_open");
}

void OpenButton::Open() {
    if (_windowTutorialService) {
        // The window is fixed here, so the inherited windowId has no effect on this button.
        _windowTutorialService->Open(WindowId::TutorialWindow, TutorialType::ObjectMenu,
                                     TutorialDisplayName(OverviewPage));
    }
}

void LibraryTutorialButton::OnAwake() {
    _positionX = GetNode().Position().x;
    Follow();
    BaseOpenTutorialButton::OnAwake();
}

Task<> LibraryTutorialButton::Follow() {
    // The library gives its size button a model once it has been filled.
    co_await Until([this] {
        _sizeButtonModel = sizeButton ? sizeButton->DataContextAs<SizeButtonViewModel>() : nullptr;
        return _sizeButtonModel != nullptr;
    });
    while (_sizeButtonModel) {
        // The state found first is the baseline and causes no move, so the button's initial place
        // must suit it. Each later change shifts it once: from x = 40, widening gives 190 and
        // narrowing 40 again.
        _sizeState = _sizeButtonModel->IsFullSize();
        co_await Until([this] { return _sizeButtonModel->IsFullSize() != _sizeState; });
        // From where it is, by the panel's own move: canvas units, so that it is the same share of any screen.
        UiRect& rect = UiRect::Of(GetNode());
        const float x = rect.AnchoredPosition().x + (_sizeButtonModel->IsFullSize() ? Shift : -Shift);
        rect.SetAnchoredPosition(Axis::Horizontal, x);
        _positionX = GetNode().Position().x;
    }
}

void OpenScrollButton::Construct(Container& container) {
    _windowsFacade = container.TryResolve<WindowsFacade>();
}

void OpenScrollButton::Start() {
    if (_button) {
        _button->OnClick.Subscribe(this, [this] {
            // Looked at when pressed, not when subscribing.
            if (_windowsFacade) {
                _windowsFacade->ChangeWindow(WindowType::PickScenarioWindow);
            }
        });
    }
}

}  // namespace plonx
