#pragma once

#include "game/input_ui/windows/window.h"

namespace plonx {

/// Stands for the pointer. While it has the focus, asking for its hover data runs the windows' hover pass.
class PointerWidget final : public UIElement {
public:
    bool IsFocusable() const override { return true; }
    HoverDataPtr GetHoverData() override;
    bool ProcessEvent(const InputEvent&) override { return false; }
};

/// The topmost window of the application. It keeps the focus on its pointer widget, without which no widget is ever
/// pointed at and every finger falls through to the world.
class PointerLayer final : public Window {
public:
    Ref<plonx::PointerWidget> PointerWidget;

    bool ProcessEvent(const InputEvent& event) override;
    HoverDataPtr ProcessHover(Vec2) override { return nullptr; }

private:
    void SetFocusedWidget(UIElement* widget);
};

}  // namespace plonx
