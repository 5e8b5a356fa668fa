#pragma once

#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class Scrollbar;
}

namespace plonx {

/// Moves the scrollbar on its node by scroll events. It takes the wheel away from the scroll view above it.
class ScrollWidget : public UIElement {
public:
    bool ProcessEvent(const InputEvent& event) override;
    /// A value of 1 moves the handle up, or to the left, by its own length.
    void Scroll(float value);

private:
    Scrollbar& Bar();

    Ref<Scrollbar> _scrollbar;
};

}  // namespace plonx
