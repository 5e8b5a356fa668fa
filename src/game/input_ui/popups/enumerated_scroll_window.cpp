/*
 * Keeps the index of the current page and makes the arrows and tabs match it. Scrolling sets the
 * index and switches on that page's tab. An arrow works the other way round: it goes through the
 * neighbouring page's tab, whose action reaches `OnItemSelected`, so an arrow does nothing for a
 * page without a tab.
 */
#include "game/input_ui/popups/enumerated_scroll_window.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/layout/layout.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/input_ui/windows/supreme_windows_controller.h"

namespace plonx {

void EnumeratedScrollWindow::SetCurrentItem(int index) {
    // The lower bound is applied last, so that an empty window gives 0 and not -1. With 5 pages, 7
    // becomes 4.
    _currentItem = std::max(0, std::min(index, ElementCount() - 1));
}

void EnumeratedScrollWindow::OnAwake() {
    BaseWindow::OnAwake();
    _scroll->OnValueChanged.Subscribe(this, &EnumeratedScrollWindow::SwitchStatePaginator);
    const float scale = SupremeWindowsController::OriginScaleFactor();
    if (_contentSize) {
        _contentSize->SetScaleFactor(scale);
    }
    SubscribeButtons();
    Padding& padding = _horizontalLayoutGroup->Padding;
    // Changes the stored padding in place, so a second run would scale it again. A padding of 15
    // at a scale of 1.5 becomes 22.
    padding.Left = std::trunc(padding.Left * scale);
    padding.Right = std::trunc(padding.Right * scale);
}

void EnumeratedScrollWindow::OnItemSelected(int number) {
    SetCurrentItem(number);
    ArrowStage();
}

void EnumeratedScrollWindow::SubscribeButtons() {
    _leftButton->OnClick.Subscribe(this, [this] { ChoosePage(GetPreviousItemNumber()); });
    _rightButton->OnClick.Subscribe(this, [this] { ChoosePage(GetNextItemNumber()); });
}

void EnumeratedScrollWindow::InitToggleElement() {
    auto& toggle = Instantiate(_tutorialHubToggle, *_buttonsParent).RequireComponent<LinkToggle>();
    // The number comes from the size before the tab is added, so the first tab gets 1.
    toggle.SetNumber(static_cast<int>(_allToggleItems.size()) + 1);
    toggle.SetToggleGroup(_toggleGroup.Get());
    toggle.TutorialHubToggleAction.Subscribe(this, &EnumeratedScrollWindow::OnItemSelected);
    _allToggleItems.emplace_back(toggle);
}

void EnumeratedScrollWindow::ArrowStage() {
    const bool hasPrevious = _currentItem > 0;
    const bool hasNext = _currentItem + 1 < ElementCount();
    _leftButton->GetNode().SetActive(hasPrevious);
    _leftBorder->SetActive(hasPrevious);
    _rightButton->GetNode().SetActive(hasNext);
    _rightBorder->SetActive(hasNext);
}

void EnumeratedScrollWindow::SwitchStatePaginator(Vec2 position) {
    if (ElementCount() == 0) {
        return;
    }
    // With 4 pages, a position of 0.6 gives 2.4 and so page 2. The far end, 1.0, gives 4, which is
    // clamped to 3.
    SetCurrentItem(FloorToInt(position.x * static_cast<float>(ElementCount())));
    ArrowStage();
    if (LinkToggle* toggle = ToggleOf(_currentItem)) {
        // Only the state is set here; running the tab's action as well would choose the page again
        // while it is being scrolled.
        toggle->SetStateToggle(true);
    }
}

LinkToggle* EnumeratedScrollWindow::ToggleOf(int index) const {
    const bool exists = index >= 0 && index < std::ssize(_allToggleItems);
    return exists ? _allToggleItems[static_cast<std::size_t>(index)].Get() : nullptr;
}

void EnumeratedScrollWindow::ChoosePage(int index) {
    if (LinkToggle* toggle = ToggleOf(index)) {
        // Switching the tab on does not run its action, so the second call is needed to report the
        // choice.
        toggle->SetStateToggle(true);
        toggle->SwitchStateToggle(true);
    }
}

}  // namespace plonx
