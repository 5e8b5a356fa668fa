#pragma once

#include <string>

#include "engine/ui/pointer/pointer_event.h"
#include "game/common/prelude.h"

namespace plonx {

/// Follows the links of the text on its node, which must take hits. A web address opens in the browser.
class TextLinkHandler final : public Component, public PointerHandler {
public:
    /// Fired for any other link, with its visible text.
    static Event<const std::string&>& ClickedOnLink();

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace plonx
