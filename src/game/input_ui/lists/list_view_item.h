#pragma once

#include "game/input_ui/buttons/press_control.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

/// One cell of a list. It bubbles "ListViewItemPressed" and "ListViewItemClicked", or their "Context" forms, from its
/// parent. It looks pressed while it is selected, and not while it is held.
class ListViewItem : public PressControl {
public:
    /// Fired after every kind of click, even one that ends a scroll.
    Event<> OnClick;
    /// Makes its list deselect it when the record button is pressed.
    bool IsSlowMoButton = false;
    /// A second short click on it within `DoubleClickTime`, for the hint that explains its gesture.
    Event<> DoubleClicked;
    /// The finger has stayed on it for `LongTapTime`, with its data. A press watches for this only while someone
    /// listens, and a press that lasted so long is then no click.
    Event<const DataRef&> LongPressed;

    static constexpr double DoubleClickTime = 0.2;
    static constexpr float LongTapTime = 0.3f;

    void OnDoubleClick() { DoubleClicked.Fire(); }
    /// Optional: shown while the item is locked behind an advertisement. While it is, a drag presses it instead.
    Ref<UiButton> AdsButton;

    /// Whether the advertisement button is shown and can be pressed.
    bool OffersUnlock() const;

    ButtonState GetVisualState() const override;
    /// Also tells its content.
    void RefreshVisual() override;

protected:
    virtual void OnPressed(PressType type);
    virtual void OnClicked(PressType type);

private:
    Routine WatchLongTap();

    bool _isLongTapped = false;
    void OnPressBegan(PressType type) final { OnPressed(type); }
    void OnPressCompleted(PressType type) final { OnClicked(type); }
};

}  // namespace plonx
