#pragma once

#include <vector>

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/prelude.h"

namespace plonx {

struct DebugConsoleOption;

/// The developers' console: a key or the corner button opens a panel with a line for every option. While it is open
/// every line shows the option's value as it is now, so changes made elsewhere show at once.
class DebugConsole final : public Component {
public:
    /// One line of the panel and the option it shows.
    struct Line {
        const DebugConsoleOption* Option = nullptr;
        Ref<UiText> Value;
        Ref<UiToggle> Toggle;
    };

    Ref<Node> Panel;
    Ref<UiButton> OpenButton;
    Ref<UiButton> CloseButton;
    std::vector<Line> Lines;

    bool IsOpen() const { return Panel && Panel->IsActiveSelf(); }
    void SetOpen(bool open);
    /// Brings every line up to the option's value.
    void Refresh();

private:
    void Start() override;
    void Update() override;
};

}  // namespace plonx
