#pragma once

#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

class AuthorisationService;
class WindowTutorialService;

/// Leads to the community's chat, its videos or its short videos, in the browser, when their addresses are set, and
/// last to the knowledge base.
class CommunityToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;

    void DiscordClicked();
    void YoutubeClicked();
    void TikTokClicked();
    void InfoClicked();

private:
    void Construct(Container& container) override;

    WindowTutorialService* _windowTutorialService = nullptr;
};

/// Leads to the mod store, to the downloaded mods or to publishing, which asks for a login first. Without a network
/// every entry leads to the notice of that.
class ModsToggle final : public MainMenuTogglesBase {
public:
    TemplatePtr _confirmationPopup;

    void OnButtonClicked(int index) override;

    void ModStoreClicked();
    void DownloadedClicked();
    void PublishingClicked();
    void ShowLoginPopup();

private:
    void Construct(Container& container) override;

    AuthorisationService* _authorisationService = nullptr;
};

/// Leads to the player's account.
class ProfileToggle final : public MainMenuTogglesBase {
public:
    void OnButtonClicked(int index) override;
};

}  // namespace plonx
