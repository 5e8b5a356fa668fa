/*
 * Makes an icon button with a light behind it and gives both to a RewindButton.
 */
#include "authored/screens/saves/rewind_controls.h"

#include "game/saves/rewind/rewind_button.h"

namespace plonx {

UiBuilder BuildRewindButton(UiBuilder parent) {
    const UiBuilder cell = parent.IconButton("RewindButton", "rewind");
    const UiBuilder light = cell.Child("Light").Fill().Background(theme::Accent).TakesHits(false);
    // Children are drawn in order, so the light, added after the icon, would cover it if it stayed
    // last.
    light.GetNode().SetAsFirstSibling();

    auto& button = cell.Add<RewindButton>();
    button.rewindButton = cell;
    button.rewindButtonActiveBg = light;
    return cell;
}

}  // namespace plonx
