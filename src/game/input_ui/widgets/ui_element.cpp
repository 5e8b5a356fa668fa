/*
 * Connects widgets to their data and carries named events along the node tree. An event first
 * collects its route of elements, then looks in the handler table of each one, with "Preview" or
 * "On" put before the name. Replacing the data context moves the subscription from the old view
 * model to the new one. Disposal clears that context and destroys the node, guarded by a flag
 * because destruction calls back into it.
 */
#include "game/input_ui/widgets/ui_element.h"

#include <algorithm>

#include "game/common/the.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

namespace {

/// Empty for any event but a click key's.
std::string_view ClickEventName(const InputEvent& event) {
    if (event.IsClickDown()) {
        return "ClickDown";
    }
    if (event.IsClickUp()) {
        return "ClickUp";
    }
    if (event.IsContextClickDown()) {
        return "ContextClickDown";
    }
    return event.IsContextClickUp() ? "ContextClickUp" : "";
}

}  // namespace

const HoverDataPtr& UIElement::DefaultHoverData() {
    return Once([] { return std::make_shared<HoverData>(); });
}

void UIElement::SetDataContext(DataRef data) {
    // Two empty contexts are equal as well, so clearing an empty one calls nothing.
    if (data == _dataContext) {
        return;
    }
    // The old model has to be released while `_dataContext` still holds it.
    if (const auto previous = DataContextAs<BaseViewModel>()) {
        previous->PropertyChanged.Unsubscribe(this, &UIElement::OnDataContextPropertyChanged);
    }
    _dataContext = std::move(data);
    if (const auto model = DataContextAs<BaseViewModel>()) {
        model->PropertyChanged.Subscribe(this, &UIElement::OnDataContextPropertyChanged);
    }
    // Called after the switch, so an override sees the new data, which may be null.
    OnDataContextChanged();
}

void UIElement::SetVisible(bool visible) {
    if (visible != IsVisible()) {
        GetNode().SetActive(visible);
        OnVisibleChanged();
    }
}

void UIElement::SetEnabled(bool enabled) {
    if (enabled != IsEnabled()) {
        Component::SetEnabled(enabled);
        OnEnabledChanged();
    }
}

void UIElement::Focus() {
    // Starts at the parent, so the element's own "OnFocused" handler is not called.
    BubbleEvent("Focused", From::Parent);
}

bool UIElement::ProcessEvent(const InputEvent& event) {
    const std::string_view name = ClickEventName(event);
    if (name.empty() || The::WindowsManager().FocusedWidget() != this) {
        return false;
    }
    RoutedEventArgs args;
    BubbleEvent(name, args, From::Self);
    // The click counts as taken even if no element handled it.
    return true;
}

void UIElement::RaiseEvent(std::string_view name, RoutedEventArgs& args, From from) {
    if (!TunnelEvent(name, args, from)) {
        BubbleEvent(name, args, from);
    }
}

bool UIElement::TunnelEvent(std::string_view name, RoutedEventArgs& args, From from) {
    // `Route` runs from the element up to the root, so it is reversed for the way down.
    // "DragStart" then calls "PreviewDragStart" on the outermost element first.
    std::vector<UIElement*> route = Route(from);
    std::ranges::reverse(route);
    return Deliver(route, fmt::format("Preview{}", name), args);
}

bool UIElement::BubbleEvent(std::string_view name, RoutedEventArgs& args, From from) {
    return Deliver(Route(from), fmt::format("On{}", name), args);
}

bool UIElement::BubbleEvent(std::string_view name, UIElement& sender, From from) {
    const std::string handler = fmt::format("On{}", name);
    return std::ranges::any_of(Route(from), [&](UIElement* element) {
        // The null arguments let only handlers of the sender shape match. The first one found ends
        // the walk.
        return element->_handlers.TryCall(handler, *element, sender, nullptr);
    });
}

void UIElement::OnVisibleChanged() {
    IsVisibleChanged.Fire(*this, "IsVisible");
}

void UIElement::OnDisposing(bool disposing) {
    if (disposing) {
        SetDataContext(nullptr);
    }
}

void UIElement::DisposeOnce(bool disposing) {
    // The flag is set before any work, because destroying the node leads to `OnDestroy` and back
    // here. That second call must do nothing.
    if (std::exchange(_disposed, true)) {
        return;
    }
    OnDisposing(disposing);
    if (disposing) {
        GetNode().Destroy();
    }
}

std::vector<UIElement*> UIElement::Route(From from) const {
    std::vector<UIElement*> route;
    // Nodes without an element are skipped and do not break the route.
    for (const Node* node = from == From::Self ? &GetNode() : GetNode().Parent(); node; node = node->Parent()) {
        if (auto* element = node->GetComponent<UIElement>()) {
            route.push_back(element);
        }
    }
    return route;
}

bool UIElement::Deliver(const std::vector<UIElement*>& route, std::string_view handler, RoutedEventArgs& args) {
    args.Source = this;
    return std::ranges::any_of(route, [&](UIElement* element) {
        // A handler that leaves `Handled` false lets the walk go on, with the same arguments
        // passed to the next element.
        return element->_handlers.TryCall(handler, *element, *element, &args) && args.Handled;
    });
}

}  // namespace plonx
