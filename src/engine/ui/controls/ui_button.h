#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A control that is clicked by a press and a lift on it.
class UiButton : public Control {
public:
    /// Firing it from code clicks the button whatever its state.
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
