/*
 * Keeps a panel's focus on one of the elements gathered by walking the node tree below it. Events
 * go to the chosen element first and to the panel itself if that declines. A choice that has gone
 * or been hidden is replaced when the focus is next asked for. Nested panels form a chain, each
 * with its own list.
 */
#include "game/input_ui/focus/focus_panel.h"

#include <algorithm>

namespace plonx {

FocusPanel::FocusPanel() {
    Handles("OnFocused", &FocusPanel::OnFocused);
}

void FocusPanel::SetAllowDrop(bool allow) {
    UIElement::SetAllowDrop(allow);
    // Renewing the list is what passes the permission down; a nested panel receives it through
    // this same method and passes it on.
    RefreshFocusContent();
}

bool FocusPanel::ProcessEvent(const InputEvent& event) {
    if (!_focusedWidget && !_focusableWidgets.empty()) {
        _focusedWidget = _focusableWidgets.front();
    }
    return (_focusedWidget && _focusedWidget->ProcessEvent(event)) || UIElement::ProcessEvent(event);
}

void FocusPanel::RefreshFocusContent() {
    _focusableWidgets.clear();
    CollectFocusables(GetNode());
    if (!_focusedWidget) {
        _focusedWidget = GetBestValidFocusable();
    } else if (!IsListed(*_focusedWidget)) {
        _focusedWidget = nullptr;
    }
    if (AllowDrop()) {
        for (const auto& widget : _focusableWidgets) {
            widget->SetAllowDrop(true);
        }
    }
}

UIElement* FocusPanel::GetFocusedWidget() {
    UIElement* widget = GetFocusedWidgetLocal();
    if (auto* panel = widget ? widget->As<FocusPanel>() : nullptr) {
        widget = panel->GetFocusedWidget();
    }
    // An inner panel that yields null counts as empty here, so this panel can answer in its place.
    return !widget && ReturnSelfIfEmpty ? this : widget;
}

UIElement* FocusPanel::GetFocusedWidgetLocal() {
    if (!_focusedWidget || !_focusedWidget->GetNode().IsActiveInHierarchy()) {
        _focusedWidget = GetBestValidFocusable();
    }
    return _focusedWidget.Get();
}

void FocusPanel::OnFocused(UIElement& widget) {
    if (IsListed(widget)) {
        _focusedWidget = widget;
    }
    UIElement::Focus();
}

UIElement* FocusPanel::GetBestValidFocusable() {
    std::erase_if(_focusableWidgets, [](const auto& widget) { return !widget; });
    // An element can be active itself under a hidden parent, so the whole hierarchy is checked.
    const auto best = std::ranges::find_if(_focusableWidgets,
                                           [](const auto& widget) { return widget->GetNode().IsActiveInHierarchy(); });
    return best != _focusableWidgets.end() ? best->Get() : nullptr;
}

void FocusPanel::CollectFocusables(const Node& parent) {
    for (const Node* child : parent.Children()) {
        auto* element = child->GetComponent<UIElement>();
        if (element && element->IsFocusable() && child->IsActiveSelf()) {
            _focusableWidgets.emplace_back(element);
        }
        // A nested panel lists its own descendants, so this walk stops there. Elsewhere it goes
        // on, even below inactive nodes.
        if (auto* panel = element ? element->As<FocusPanel>() : nullptr) {
            panel->RefreshFocusContent();
        } else {
            CollectFocusables(*child);
        }
    }
}

bool FocusPanel::IsListed(const UIElement& widget) const {
    return std::ranges::any_of(_focusableWidgets, [&](const auto& listed) { return listed == &widget; });
}

void DeepFocusPanel::RefreshFocusContent() {
    FocusPanel::RefreshFocusContent();
    // Filtering comes after the full refresh, so the elements dropped here have still been allowed
    // drops if the panel allows them.
    std::erase_if(_focusableWidgets, [](const Ref<UIElement>& widget) { return !widget->As<FocusPanel>(); });
}

}  // namespace plonx
