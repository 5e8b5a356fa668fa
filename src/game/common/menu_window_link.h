#pragma once

namespace plonx {

enum class WindowType;

/// Asks for a window of the main menu, which opens once the menu is back, as a link to a screen does. It travels on
/// the signal bus.
struct MenuWindowLinkSignal {
    WindowType Window;
};

}  // namespace plonx
