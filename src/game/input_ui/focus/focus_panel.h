#pragma once

#include <vector>

#include "game/input_ui/widgets/ui_element.h"

namespace plonx {

/// Lists the focusable elements below it and passes input events on to one of them. The pointer moves that focus.
/// Only an element whose own node was active at the last `RefreshFocusContent` is listed.
class FocusPanel : public UIElement {
public:
    /// Whether the panel itself counts as focused when nothing in it can be.
    bool ReturnSelfIfEmpty = false;

    FocusPanel();

    bool IsFocusable() const override { return true; }
    /// Allowing drops also allows them on the listed elements. Forbidding them leaves those as they are.
    void SetAllowDrop(bool allow) override;
    bool ProcessEvent(const InputEvent& event) override;

    /// Rebuilds the list, and those of the panels inside.
    virtual void RefreshFocusContent();
    /// The end of the chain of focused panels, or null.
    virtual UIElement* GetFocusedWidget();
    /// This panel's own choice, or null. One that has been switched off is replaced first.
    UIElement* GetFocusedWidgetLocal();
    virtual void OnFocused(UIElement& widget);
    /// The first listed element that is active, or null.
    virtual UIElement* GetBestValidFocusable();

protected:
    std::vector<Ref<UIElement>> _focusableWidgets;
    Ref<UIElement> _focusedWidget;

private:
    void CollectFocusables(const Node& parent);
    bool IsListed(const UIElement& widget) const;
};

/// A panel that lists only the panels inside it.
class DeepFocusPanel : public FocusPanel {
public:
    void RefreshFocusContent() override;
};

}  // namespace plonx
