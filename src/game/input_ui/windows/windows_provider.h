#pragma once

#include <vector>

#include "game/input_ui/windows/screen_window.h"

namespace plonx {

/// The templates of the screen windows that a host makes on demand.
class WindowsProvider final : public Component {
public:
    struct WindowTuple {
        TemplatePtr Window;
        WindowTypeEnum WindowType = WindowTypeEnum::None;
    };

    std::vector<WindowTuple> windowsPrefabs;

    /// The first template of that type, or null.
    TemplatePtr GetWindowPrefab(WindowTypeEnum windowType) const;
};

}  // namespace plonx
