#pragma once

#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

/// Leads to the community's chat, its videos or its short videos, in the browser.
class CommunityToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;

    void DiscordClicked();
    void YoutubeClicked();
    void TikTokClicked();
};

/// Leads to the mod store or to the downloaded mods. Without a network every entry leads to the notice of that.
class ModsToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;

    void ModStoreClicked();
    void DownloadedClicked();
};

/// Leads to the player's account.
class ProfileToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;
};

}  // namespace plonx
