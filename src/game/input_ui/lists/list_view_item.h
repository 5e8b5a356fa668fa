#pragma once

#include "game/input_ui/buttons/press_control.h"

namespace plonx {

/// One cell of a list. It bubbles "ListViewItemPressed" and "ListViewItemClicked", or their "Context" forms, from its
/// parent. It looks pressed while it is selected, and not while it is held.
class ListViewItem : public PressControl {
public:
    /// Fired after every kind of click, even one that ends a scroll.
    Event<> OnClick;
    /// Makes its list deselect it when the record button is pressed.
    bool IsSlowMoButton = false;

    ButtonState GetVisualState() const override;
    /// Also tells its content.
    void RefreshVisual() override;

protected:
    virtual void OnPressed(PressType type);
    virtual void OnClicked(PressType type);

private:
    void OnPressBegan(PressType type) final { OnPressed(type); }
    void OnPressCompleted(PressType type) final { OnClicked(type); }
};

}  // namespace plonx
