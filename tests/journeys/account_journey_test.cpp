#include <gtest/gtest.h>

#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/account/window/profile_window.h"
#include "game_server_stand_in.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

constexpr const char* DeletePath = "/api/players/me";
constexpr const char* SignInPath = "/api/auth/sign-in";

class AccountJourney : public GameJourney {
protected:
    AccountJourney() {
        _prepare = [this] {
            for (const char* address : {"ServerRoot", "ChatServiceAddress", "ChatAvatarAddress"}) {
                SettingsFile::Override(address, _server.Address());
            }
            SettingsFile::Override("ChatClientId", "plonx-standin");
            SettingsFile::Override("ChatClientSecret", "standin-secret");
            SettingsFile::Override("DeeplinkRoot", "plonx://open");
        };
        Launch();
    }

    static AuthorisationService& Account() { return Scenes::Persistent().Services().Resolve<AuthorisationService>(); }

    void OpenProfile() {
        Choose("ProfileToggle");
        Choose("Profile");
    }

    /// The player presses LOGIN, logs in on the page that opens, and the browser sends the link back to the game.
    void LogIn() {
        const std::size_t opened = _player.Device().OpenedAddresses.size();
        Choose("LoginButton");
        ASSERT_EQ(_player.Device().OpenedAddresses.size(), opened + 1);
        const std::string link = _server.Browse(_player.Device().OpenedAddresses.back());
        ASSERT_TRUE(link.starts_with("plonx://open?")) << link;
        Platform::OnLinkActivated().Fire(link);
        _player.WaitUntil([] { return Shows("LOGOUT"); });
    }

    int CountOf(std::string_view method, std::string_view path) const {
        const std::vector<StandInRequest> received = _server.Received();
        return static_cast<int>(std::ranges::count_if(
            received, [&](const StandInRequest& request) { return request.Method == method && request.Path == path; }));
    }

    /// Ticks the box and holds the button until the second question lets the account go.
    void ConfirmTwice() {
        Choose("DeleteAccountButton");
        EXPECT_FALSE(_player.CanPress("DeleteAccount"));
        Choose("SureToDelete");
        Choose("DeleteAccount");
        EXPECT_FALSE(_player.CanPress("DeleteForGood"));
    }

    GameServerStandIn _server{{}};
};

TEST_F(AccountJourney, ALoginShowsTheProfileAndADeletionTakesTwoAnswersAndTheBearer) {
    OpenProfile();
    EXPECT_FALSE(_player.CanPress("DeleteAccountButton"));
    LogIn();
    EXPECT_TRUE(Shows("Tester"));
    EXPECT_TRUE(Shows("pla************ev"));
    _player.WaitUntil([] { return Find<ProfileWindow>().logo->Sprite != nullptr; });
    const std::string token = Account().TokenInternal();
    ASSERT_FALSE(token.empty());

    ConfirmTwice();
    _player.Down(0, Find<UiRect>("HoldToDelete").WorldCenter());
    _player.Wait(9.5f);
    EXPECT_FALSE(_player.CanPress("DeleteForGood"));
    _player.Wait(0.7f);
    _player.Up(0);
    Choose("DeleteForGood");
    _player.WaitUntil([] { return Shows("LOGIN"); });

    ASSERT_EQ(CountOf("DELETE", DeletePath), 1);
    const std::vector<StandInRequest> received = _server.Received();
    const auto deletion = std::ranges::find(received, std::string(DeletePath), &StandInRequest::Path);
    EXPECT_EQ(deletion->Bearer, token);
    EXPECT_TRUE(Account().TokenInternal().empty());
    EXPECT_FALSE(CredentialStore::Get(AuthorisationService::AuthInfoInternalKey));
    EXPECT_FALSE(_player.CanPress("DeleteAccountButton"));
}

TEST_F(AccountJourney, TheSecondQuestionsLogoutSendsNothing) {
    OpenProfile();
    LogIn();
    ConfirmTwice();
    Choose("LogoutInstead");
    EXPECT_TRUE(Shows("LOGIN"));
    EXPECT_TRUE(Shows("authorize by discord"));
    EXPECT_EQ(CountOf("DELETE", DeletePath), 0);
    EXPECT_TRUE(Account().TokenInternal().empty());
    EXPECT_FALSE(_player.CanPress("LogoutInstead"));
}

TEST_F(AccountJourney, AfterALogoutASignInAnswerUnderWayStoresNothing) {
    OpenProfile();
    _server.QueueFailure(SignInPath, StandInFailure::Delay);
    LogIn();
    ASSERT_EQ(CountOf("POST", SignInPath), 1);
    EXPECT_TRUE(Account().TokenInternal().empty());
    Choose("LoginButton");
    EXPECT_TRUE(Shows("LOGIN"));
    _player.Wait(2.5f);
    EXPECT_TRUE(Account().TokenInternal().empty());
    EXPECT_FALSE(CredentialStore::Get(AuthorisationService::AuthInfoInternalKey));
    EXPECT_FALSE(Account().TokenAlive());
}

TEST_F(AccountJourney, ALoginThatStillLivesShowsTheCachedProfileAtTheNextStart) {
    OpenProfile();
    LogIn();
    _player.WaitUntil([] { return Find<ProfileWindow>().logo->Sprite != nullptr; });
    _player.Wait(0.5f);
    _server.QueueFailure("/api/auth/refresh", StandInFailure::Delay);
    Launch();
    OpenProfile();
    // The name, address and avatar come from the device while the refresh is still under way.
    EXPECT_TRUE(Shows("Tester"));
    EXPECT_TRUE(Shows("LOGOUT"));
    EXPECT_TRUE(Find<ProfileWindow>().logo->Sprite);
    EXPECT_TRUE(_player.CanPress("DeleteAccountButton"));
}

}  // namespace
}  // namespace plonx
