/*
 * Turns presses on the entries of the online toggles into browser links, menu windows or a login
 * popup. Each OnButtonClicked first calls the base, which closes the sub-menu, and then picks the
 * action by the entry's index. The order of the handlers given to RunEntry therefore has to match
 * the order of the entries in the toggle's list.
 */
#include "game/hud/menu/toggles/online_toggles.h"

#include "engine/injection/container.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/hud/menu/panels/community_links.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/account/authorisation_service.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {

void CommunityToggle::Construct(Container& container) {
    // The service is optional: without it InfoClicked does nothing.
    _windowTutorialService = container.TryResolve<WindowTutorialService>();
}

void CommunityToggle::OnButtonClicked(int index) {
    MainMenuTogglesBase::OnButtonClicked(index);
    // The knowledge base comes after the three links, at 3, or stands first, at 0, when the links
    // are not all set. An index of 3 lies beyond the handlers below, and RunEntry would ignore it.
    const int info = CommunityLinks::AreAllSet() ? 3 : 0;
    if (index == info) {
        InfoClicked();
        return;
    }
    RunEntry(index, *this,
             {&CommunityToggle::DiscordClicked, &CommunityToggle::YoutubeClicked, &CommunityToggle::TikTokClicked});
}

void CommunityToggle::InfoClicked() {
    if (_windowTutorialService) {
        _windowTutorialService->Open(WindowId::TutorialWindow, TutorialType::Howto,
                                     TutorialDisplayName("P.L.O.N.X._Knowledge_Base"));
    }
}

void CommunityToggle::DiscordClicked() {
    AnalyticsManager::LogDiscordOpen();
    CommunityLinks::Open(CommunityLinks::Invite);
}

void CommunityToggle::YoutubeClicked() {
    CommunityLinks::Open(CommunityLinks::Videos);
}

void CommunityToggle::TikTokClicked() {
    CommunityLinks::Open(CommunityLinks::ShortVideos);
}

void ModsToggle::OnButtonClicked(int index) {
    MainMenuTogglesBase::OnButtonClicked(index);
    // The check stands before the choice of the entry, so that offline no index reaches a handler.
    if (!Platform::IsNetworkReachable()) {
        _windowsFacade->ChangeWindow(WindowType::NotInternetConnection, std::make_shared<PublishingWindowData>());
        return;
    }
    RunEntry(index, *this,
             {&ModsToggle::ModStoreClicked, &ModsToggle::DownloadedClicked, &ModsToggle::PublishingClicked});
}

void ModsToggle::Construct(Container& container) {
    container.Fill(_authorisationService);
}

void ModsToggle::ModStoreClicked() {
    AnalyticsManager::OpenModStoreWindow();
    _windowsFacade->ChangeWindow(WindowType::ModStore);
}

void ModsToggle::DownloadedClicked() {
    _windowsFacade->ChangeWindow(WindowType::Downloaded);
}

void ModsToggle::PublishingClicked() {
    if (_authorisationService->TokenAlive()) {
        _windowsFacade->ChangeWindow(WindowType::Publishing, std::make_shared<PublishingWindowData>());
    } else {
        ShowLoginPopup();
    }
}

void ModsToggle::ShowLoginPopup() {
    ConfirmationPopup& popup = ConfirmationPopup::Open(_confirmationPopup, GetNode());
    // The callback holds the service and not the toggle. It only starts the login, and does not go
    // on to publishing by itself.
    ConfirmationPopupExtension::ShowAuthorisation(popup, [account = _authorisationService] { account->Authorize(); });
}

void ProfileToggle::OnButtonClicked(int index) {
    MainMenuTogglesBase::OnButtonClicked(index);
    if (index == 0) {
        _windowsFacade->ChangeWindow(WindowType::Authorisation);
        // Forces the toggle off, whatever state the flip in the base has left.
        _toggle->SetOn(false);
    }
}

}  // namespace plonx
