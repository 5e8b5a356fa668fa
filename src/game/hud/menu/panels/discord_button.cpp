/*
 * Subscribes to its button on waking; a press switches the whole toggle group off before the
 * invitation is opened.
 */
#include "game/hud/menu/panels/discord_button.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/hud/menu/panels/community_links.h"

namespace plonx {

void DiscordButton::OnDicordButtonClicked() {
    _toggleGroup->SwitchAllOff();
    CommunityLinks::Open(CommunityLinks::Invite);
}

void DiscordButton::Awake() {
    _button->OnClick.Subscribe(this, &DiscordButton::OnDicordButtonClicked);
}

}  // namespace plonx
