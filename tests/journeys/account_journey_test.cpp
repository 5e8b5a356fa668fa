#include <gtest/gtest.h>

#include "engine/platform/credential_store.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/ui_rect.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/account/window/profile_window.h"
#include "game/online/publishing/window/publishing_page.h"
#include "game/services/consent/gdpr_service.h"
#include "harness/online_journey.h"

namespace plonx {
namespace {

constexpr const char* DeletePath = "/api/players/me";
constexpr const char* SignInPath = "/api/auth/sign-in";

class AccountJourney : public OnlineJourney {
protected:
    // The game is already running when a test body begins; a test that needs a restart calls
    // Launch again.
    AccountJourney() { Launch(); }

    // Resolved at each call, so that no reference is carried over a second Launch.
    static AuthorisationService& Account() { return Scenes::Persistent().Services().Resolve<AuthorisationService>(); }

    /// Ticks the box and holds the button until the second question lets the account go.
    void ConfirmTwice() {
        Choose("DeleteAccountButton");
        // The button stays locked until the box is ticked.
        EXPECT_FALSE(_player.CanPress("DeleteAccount"));
        Choose("SureToDelete");
        Choose("DeleteAccount");
        // The helper stops at the second question with its last button still locked. From there a
        // test either holds to delete or logs out instead.
        EXPECT_FALSE(_player.CanPress("DeleteForGood"));
    }
};

TEST_F(AccountJourney, ALoginShowsTheProfileAndADeletionTakesTwoAnswersAndTheBearer) {
    OpenProfile();
    EXPECT_FALSE(_player.CanPress("DeleteAccountButton"));
    LogIn();
    EXPECT_TRUE(Shows("Tester"));
    EXPECT_TRUE(Shows("pla************ev"));
    _player.WaitUntil([] { return Find<ProfileWindow>().logo->Sprite != nullptr; });
    // The game server's sign-in answers on its own, after the chat service's profile has shown.
    _player.WaitUntil([] { return !Account().TokenInternal().empty(); });
    // Copied before the deletion, which empties the service's token; the request's bearer is
    // compared with this copy below.
    const std::string token = Account().TokenInternal();

    ConfirmTwice();
    _player.Down(0, Find<UiRect>("HoldToDelete").WorldCenter());
    // The hold is checked from both sides: after 9.5 seconds the button is still locked, after 9.5
    // + 0.7 = 10.2 seconds it can be pressed.
    _player.Wait(9.5f);
    EXPECT_FALSE(_player.CanPress("DeleteForGood"));
    _player.Wait(0.7f);
    _player.Up(0);
    Choose("DeleteForGood");
    _player.WaitUntil([] { return Shows("LOGIN"); });

    ASSERT_EQ(CountOf("DELETE", DeletePath), 1);
    // Kept in a local because the iterator found below points into it. The assertion before it
    // ends the test if no deletion arrived, so the iterator can be dereferenced.
    const std::vector<StandInRequest> received = _server.Received();
    const auto deletion = std::ranges::find(received, std::string(DeletePath), &StandInRequest::Path);
    EXPECT_EQ(deletion->Bearer, token);
    EXPECT_TRUE(Account().TokenInternal().empty());
    // The copy on the device must go as well as the one in memory.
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
    // Queued before the login, so that the sign-in it sends is the one held back.
    _server.QueueFailure(SignInPath, StandInFailure::Hold);
    LogIn();
    // The stand-in records the request on its own thread.
    _player.WaitUntil([this] { return CountOf("POST", SignInPath) == 1; });
    EXPECT_TRUE(Account().TokenInternal().empty());
    // After a login the same button logs out. The wait above makes sure that the sign-in is
    // already with the server by then; otherwise no answer would be under way to drop.
    Choose("LoginButton");
    EXPECT_TRUE(Shows("LOGIN"));
    // The held answer comes only now, and is dropped.
    const Task<> answered = Account().AwaitRequests();
    // The task is taken before the release, while the request is still open, so that awaiting it
    // covers the held answer.
    _server.ReleaseHeld();
    _player.Await(answered, 600);
    // The checks below look for something that must not happen, so a late answer first gets a few
    // frames in which it could store its token.
    _player.RunFrames(3);
    EXPECT_TRUE(Account().TokenInternal().empty());
    EXPECT_FALSE(CredentialStore::Get(AuthorisationService::AuthInfoInternalKey));
    EXPECT_FALSE(Account().TokenAlive());
}

TEST_F(AccountJourney, ALoginThatStillLivesShowsTheCachedProfileAtTheNextStart) {
    OpenProfile();
    LogIn();
    // The avatar must have arrived in this run, or the next start would have none to show from the
    // device.
    _player.WaitUntil([] { return Find<ProfileWindow>().logo->Sprite != nullptr; });
    _player.Wait(0.5f);
    // Queued before the restart, whose refresh it slows down, so that the profile is checked
    // before an answer can fill it in.
    _server.QueueFailure("/api/auth/refresh", StandInFailure::Delay);
    Launch();
    OpenProfile();
    // The name, address and avatar come from the device while the refresh is still under way.
    EXPECT_TRUE(Shows("Tester"));
    EXPECT_TRUE(Shows("LOGOUT"));
    EXPECT_TRUE(Find<ProfileWindow>().logo->Sprite);
    EXPECT_TRUE(_player.CanPress("DeleteAccountButton"));
}

TEST_F(AccountJourney, ThePersonalAdvertisingSwitchIsTheConsentItself) {
    auto& consent = Scenes::Persistent().Services().Resolve<GDPRService>();
    consent.SetPersonalAds(true);
    OpenProfile();
    EXPECT_TRUE(Find<UiToggle>("PersonalAds").IsOn());
    Choose("PersonalAds");
    EXPECT_FALSE(consent.PersonalAds());
    Choose("CloseButton");
    // Changed while the window is closed: on opening, the switch has to follow the consent and not
    // its own last position, which was off.
    consent.SetPersonalAds(true);
    OpenProfile();
    EXPECT_TRUE(Find<UiToggle>("PersonalAds").IsOn());
}

TEST_F(AccountJourney, PublishingAsksForALoginThatTheLinkFinishesInTheProfile) {
    Choose("ModsToggle");
    Choose("Publishing");
    EXPECT_TRUE(Shows("LOGIN REQUIRED"));
    EXPECT_FALSE(Find<PublishingPage>().GetNode().IsActiveSelf());
    Choose("REGISTER");
    // Asserted, because the next line takes the last address from this list. The server then plays
    // the browser, and the link it returns is fed back to the game as if the system had opened it.
    ASSERT_EQ(_player.Device().OpenedAddresses.size(), 1u);
    Platform::OnLinkActivated().Fire(_server.Browse(_player.Device().OpenedAddresses.back()));
    _player.WaitUntil([] { return Shows("LOGOUT") && Account().TokenAlive(); });
    EXPECT_TRUE(Find<ProfileWindow>().GetNode().IsActiveSelf());

    Choose("CloseButton");
    Choose("ModsToggle");
    Choose("Publishing");
    EXPECT_TRUE(Find<PublishingPage>().GetNode().IsActiveSelf());
    _player.Await(Find<PublishingPage>().AwaitList());
    _player.RunFrames(2);
    EXPECT_TRUE(Shows("You have not published a mod yet"));
}

}  // namespace
}  // namespace plonx
