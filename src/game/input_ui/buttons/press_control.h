#pragma once

#include "engine/ui/pointer/pressable.h"
#include "game/input_ui/buttons/transitions.h"
#include "game/input_ui/widgets/pointer_area.h"

namespace plonx {

/// What is holding a widget down.
enum class PressType { None = 0, Primary = 1, Context = 2, Hotkey = 3, Hold = 4 };

/// Whether a hotkey has to be held for a second before it fires.
enum class HoldSettings { Never = 0, Always = 1 };

/// What buttons and list cells share: a press by a click key or a hotkey, which its release completes and the
/// pointer's leaving cancels, and a look for each state.
class PressControl : public ContentControl, public Pressable {
public:
    bool Focusable = true;
    bool ContextClickAllowed = false;
    /// The hotkey. It works while the widget is in the chain of focus.
    plonx::VirtualKey VirtualKey = plonx::VirtualKey::None;
    plonx::HoldSettings HoldSettings = plonx::HoldSettings::Never;
    TransitionCollection Transitions;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    bool IsPressed() const { return _pressType != PressType::None; }

    virtual ButtonState GetVisualState() const = 0;
    virtual void RefreshVisual();

    bool IsFocusable() const override { return Focusable; }
    bool CanBePressed() const override { return IsActiveAndEnabled(); }
    bool ProcessEvent(const InputEvent& event) override;
    void OnHoverIn() override;
    void OnHoverOut() override;

protected:
    PressControl();

    bool IsHovered() const { return _hovered; }
    /// Neither is called on a widget that is not enabled.
    virtual void OnPressBegan(PressType /*type*/) {}
    virtual void OnPressCompleted(PressType type) = 0;

    void OnComponentEnable() override { RefreshVisual(); }
    void OnEnabledChanged() override { RefreshVisual(); }

private:
    void OnClickDown(UIElement& sender, RoutedEventArgs& args);
    void OnClickUp(UIElement& sender, RoutedEventArgs& args);
    void OnContextClickDown(UIElement& sender, RoutedEventArgs& args);
    void OnContextClickUp(UIElement& sender, RoutedEventArgs& args);

    /// Each returns whether it acted.
    bool Press(PressType type);
    bool Release(PressType type);

    PressType _pressType = PressType::None;
    bool _hovered = false;
    bool _isSelected = false;
};

}  // namespace plonx
