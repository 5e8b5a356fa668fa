#pragma once

#include "engine/ui/controls/ui_button.h"
#include "game/common/prelude.h"

namespace plonx {

/// A toolkit button that reports each thing a finger does to it, after its own reaction.
class CustomButton : public UiButton {
public:
    Event<> OnPointerDownAction;
    Event<> OnPointerUpAction;
    Event<> OnPointerEnterAction;
    Event<> OnPointerExitAction;
    Event<> OnPointerClickAction;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace plonx
