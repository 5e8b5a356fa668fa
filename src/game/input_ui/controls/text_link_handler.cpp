/*
 * Looks up the link under a click and sends it one of two ways, by the start of its id. The test
 * is case-sensitive, so an id in capitals goes to the event and not to the browser.
 */
#include "game/input_ui/controls/text_link_handler.h"

#include "engine/platform/platform.h"
#include "engine/ui/graphics/ui_text.h"

namespace plonx {

Event<const std::string&>& TextLinkHandler::ClickedOnLink() {
    return Once([] { return Event<const std::string&>(); });
}

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
    const TextLink* link = GetNode().RequireComponent<UiText>().LinkAt(event.Position);
    if (!link) {
        return;
    }
    if (link->Id.starts_with("http://") || link->Id.starts_with("https://")) {
        Platform::OpenUrl(link->Id);
    } else {
        // A copy, because a handler may change the text.
        ClickedOnLink().Fire(std::string(link->Text));
    }
}

}  // namespace plonx
