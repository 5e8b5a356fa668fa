#pragma once

#include <string_view>

#include "engine/ui/ui_rect.h"
#include "game/common/utilities/extensions.h"
#include "game/input_ui/focus/hover_data.h"
#include "game/input_ui/input/input_event.h"
#include "game/input_ui/widgets/base_view_model.h"
#include "game/input_ui/widgets/data_ref.h"
#include "game/input_ui/widgets/handler_table.h"

namespace plonx {

/// Where a routed event's walk begins.
enum class From { Self, Parent };

/// The base of the game's own widgets. To the toolkit's drawing it adds a data context, hover, and routed events that
/// travel by name along the node tree. Only the first element on a node takes part in those.
///
/// A class says in its constructor which events it answers, one line each:
///
///     Handles("OnCloseButtonClicked", &Popup::OnCloseButtonClicked);  // void (UIElement& sender)
///     Handles("OnSelectionChanged", &Popup::OnSelectionChanged);      // void (UIElement&, SelectionChangedEventArgs&)
///     Handles("PreviewDragStart", &Popup::PreviewDragStart);          // The same shape, on the way down.
class UIElement : public ExtendedBehaviour {
public:
    /// Carries the property name "IsVisible".
    Event<UIElement&, std::string_view> IsVisibleChanged;

    /// Shared and always empty. Returning it takes the hover and does nothing with it.
    static const HoverDataPtr& DefaultHoverData();

    UiRect& RectTransform() const { return UiRect::Of(GetNode()); }

    const DataRef& DataContext() const { return _dataContext; }
    template <class T>
    std::shared_ptr<T> DataContextAs() const {
        return _dataContext.As<T>();
    }
    /// Setting the same object again does nothing. The element follows the changes of a view model.
    void SetDataContext(DataRef data);

    /// Whether its own node is active, whatever its parents are.
    bool IsVisible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible);
    /// As the component's, and a change calls `OnEnabledChanged`.
    void SetEnabled(bool enabled);

    virtual bool AllowDrop() const { return _allowDrop; }
    virtual void SetAllowDrop(bool allow) { _allowDrop = allow; }
    virtual bool IsFocusable() const { return false; }
    /// Tells the panels above that this element has the focus.
    virtual void Focus();
    virtual HoverDataPtr GetHoverData() { return DefaultHoverData(); }
    /// While it is set, the element is asked for its hover data every frame.
    bool HoverDataIsDirty() const { return _hoverDataIsDirty; }

    /// Returns whether the event was taken. The focused element takes the click keys, and bubbles them as
    /// "ClickDown", "ClickUp", "ContextClickDown" and "ContextClickUp".
    virtual bool ProcessEvent(const InputEvent& event);
    /// The list cell that has this element as its content has refreshed its look.
    virtual void OnActionChanged(UIElement& /*sender*/) {}

    /// Drops the data context and destroys the node, once.
    virtual void Dispose() { DisposeOnce(true); }
    bool IsDisposed() const { return _disposed; }

    // Events with arguments. A handler gets its own element as sender, and ends the walk by marking them handled.

    /// Tunnels and then, unless that was handled, bubbles.
    void RaiseEvent(std::string_view name, RoutedEventArgs& args, From from);
    /// Calls "Preview<name>" from the root down. Returns whether it was handled.
    bool TunnelEvent(std::string_view name, RoutedEventArgs& args, From from);
    /// Calls "On<name>" upwards. Returns whether it was handled.
    bool BubbleEvent(std::string_view name, RoutedEventArgs& args, From from);

    // Events with a sender. They end at the first element that has "On<name>", and return whether there was one.

    bool BubbleEvent(std::string_view name, UIElement& sender, From from);
    bool BubbleEvent(std::string_view name, From from) { return BubbleEvent(name, *this, from); }

protected:
    /// Makes a member the handler of that name, for this class and those derived from it.
    template <class Handler>
    void Handles(std::string_view name, Handler handler) {
        _handlers.Add(name, handler, nullptr);
    }

    /// The same for this class alone: the event passes an element of a derived class by.
    template <class T, class Signature>
    void HandlesPrivately(std::string_view name, Signature T::* handler) {
        _handlers.Add(name, handler, &typeid(T));
    }

    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnDataContextChanged() {}
    virtual void OnDataContextPropertyChanged(BaseViewModel& /*sender*/, std::string_view /*propertyName*/) {}
    virtual void OnVisibleChanged();
    virtual void OnEnabledChanged() {}
    /// `disposing` is false when the node is destroyed without a call of `Dispose`.
    virtual void OnDisposing(bool disposing);
    /// A class that overrides it calls it too.
    void OnDestroy() override { DisposeOnce(false); }

    bool _hoverDataIsDirty = false;

private:
    void OnEnable() final { OnComponentEnable(); }
    void OnDisable() final { OnComponentDisable(); }

    void DisposeOnce(bool disposing);
    /// The elements from here up to the root.
    std::vector<UIElement*> Route(From from) const;
    bool Deliver(const std::vector<UIElement*>& route, std::string_view handler, RoutedEventArgs& args);

    HandlerTable _handlers;
    DataRef _dataContext;
    bool _allowDrop = false;
    bool _disposed = false;
};

/// Marks the picture of something that is being dragged.
class DragView : public UIElement {};

}  // namespace plonx
