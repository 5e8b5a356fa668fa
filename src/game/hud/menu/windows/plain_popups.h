#pragma once

#include "game/input_ui/menus/window_base.h"

namespace plonx {

/// Menu windows with no behaviour of their own. No menu opens them.
class DeletePopUp final : public menu::Window<WindowData> {};
class OptionsPopUp final : public menu::Window<WindowData> {};

/// Marks a popup that shows a screenshot. It is always as it was authored.
class ScreenShotPopup final : public Component {
public:
    void Open() {}
    void Close() {}
};

}  // namespace plonx
