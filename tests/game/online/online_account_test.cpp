#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "game/app/deeplinks/deeplink_command.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/publishing/publishing_service.h"
#include "game/online/requests/network_utils.h"
#include "game_server_stand_in.h"
#include "harness/finish.h"

namespace plonx {
namespace {

constexpr const char* SignInPath = "/api/auth/sign-in";
constexpr const char* TokenPath = "/api/oauth2/token";

class AccountTest : public testing::Test {
protected:
    AccountTest() {
        for (const char* address : {"ServerRoot", "ChatServiceAddress", "ChatAvatarAddress"}) {
            SettingsFile::Override(address, Server.Address());
        }
        SettingsFile::Override("ChatClientId", "plonx-standin");
        SettingsFile::Override("ChatClientSecret", "standin-secret");
        SettingsFile::Override("DeeplinkRoot", "plonx://open");
    }

    /// Runs frames until the condition holds, and tells whether it came to.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit makes a condition that never comes true end in false instead of hanging the
        // test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Runtime.RunFrame();
        }
        return true;
    }

    /// The player logs in on the page the game opened last, and the link comes back to the game.
    DeeplinkCommand LinkBack() {
        const std::vector<std::string>& opened = Device.OpenedAddresses;
        EXPECT_FALSE(opened.empty());
        const std::string link = opened.empty() ? "" : Server.Browse(opened.back());
        EXPECT_TRUE(link.starts_with("plonx://open?")) << link;
        // With no link at all, find gives npos, and adding 1 wraps it to 0. The whole empty text
        // is then passed on and substr does not throw after the failed expectations.
        return DeeplinkCommand(link.substr(link.find('?') + 1));
    }

    // Counts requests as the server received them, so those it answered with a failure are
    // included.
    int CountOf(std::string_view path) const {
        const std::vector<StandInRequest> received = Server.Received();
        return static_cast<int>(
            std::ranges::count_if(received, [path](const StandInRequest& request) { return request.Path == path; }));
    }

    // Goes the whole way through browser, link and both tokens. The name is awaited as well, so
    // that later checks can rely on it. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void LogIn() {
        Account.Authorize();
        const DeeplinkCommand link = LinkBack();
        Account.AuthorizeFromCode(link.PresetId, link.State);
        ASSERT_TRUE(RunUntil([this] { return Account.TokenAlive() && Account.AuthInfo().Name == "Tester"; }));
    }

    engine::Runtime Runtime;
    SimulatedDevice& Device = Platform::Simulate();
    GameServerStandIn Server{{}};
    DiscordAuthorization Discord;
    AuthorisationService Account{Discord};
};

TEST_F(AccountTest, ALoginGoesThroughTheBrowserAndIsKeptAcrossAStart) {
    // Begins before the login so that the whole exchange is searched for tokens and codes further
    // down.
    const LogCapture log;
    LogIn();
    const std::string page = Device.OpenedAddresses.back();
    EXPECT_TRUE(page.starts_with(Server.Address() + "/oauth2/authorize?response_type=code&client_id=plonx-standin"));
    // The values are percent-encoded, so the redirect address with its colon and slashes stays one
    // parameter.
    EXPECT_NE(page.find("&scope=identify%20email&redirect_uri=plonx%3A%2F%2Fopen&state="), std::string::npos);
    // The stand-in's chat tokens hold a quote: the sign-in that took one sent it as proper JSON.
    EXPECT_NE(Account.AuthInfo().Token.find('"'), std::string::npos);
    // TokenInternal is the token of the game server, while AuthInfo().Token above is that of the
    // chat service.
    EXPECT_TRUE(Account.TokenInternal().starts_with("game-"));
    ASSERT_TRUE(RunUntil([this] { return Account.ProfileInfo() && Account.ProfileInfo()->avatar; }));
    EXPECT_EQ(Account.ProfileInfo()->Email, "player1@plonx.dev");
    EXPECT_EQ(CountOf(SignInPath), 1);
    EXPECT_FALSE(log.Contains(Account.TokenInternal()));
    EXPECT_FALSE(log.Contains("code-"));

    // A refresh replaces the token for an hour from the answer, without the browser.
    const std::string first = Account.TokenInternal();
    // With a game token at hand, Authorize refreshes it and opens no page, so the number of opened
    // addresses below is still 1.
    Account.Authorize();
    Finish(Runtime, Account.AwaitRequests());
    EXPECT_NE(Account.TokenInternal(), first);
    // The new lifetime is an hour, and the minute of slack covers the time the test itself takes.
    EXPECT_NEAR(Account.AuthInfoInternal().Expires.SecondsSince(DateTime::UtcNow()), 3600, 60);
    EXPECT_EQ(Account.AuthInfoInternal().Name, "Tester");
    EXPECT_EQ(Device.OpenedAddresses.size(), 1u);

    // A second pair of services stands for the next start. They can know the tokens only from what
    // the first pair stored.
    DiscordAuthorization discord;
    const AuthorisationService restarted(discord);
    EXPECT_EQ(restarted.TokenInternal(), Account.TokenInternal());
    EXPECT_TRUE(restarted.TokenAlive());
    EXPECT_TRUE(discord.TokenAlive());
}

TEST_F(AccountTest, OnlyTheStateOfTheLoginStartedIsTakenAndOnlyOnce) {
    const LogCapture log;
    // No login was started: a stranger's link is refused.
    Account.AuthorizeFromCode("code-stranger", "0123");
    Account.Authorize();
    const DeeplinkCommand link = LinkBack();
    ASSERT_EQ(link.State.size(), 32u);
    // One character too many and no state at all are both refused. With the stranger's link that
    // makes three refusals, and none of them reached the chat service.
    Account.AuthorizeFromCode(link.PresetId, link.State + "0");
    Account.AuthorizeFromCode(link.PresetId, "");
    EXPECT_EQ(log.Count("A login link was refused"), 3);
    EXPECT_FALSE(log.Contains("code-"));
    EXPECT_EQ(CountOf(TokenPath), 0);

    // The wrong links did not use up the login, so the right one still works after them.
    Account.AuthorizeFromCode(link.PresetId, link.State);
    ASSERT_TRUE(RunUntil([this] { return Account.TokenAlive(); }));
    // The same link a second time is the fourth refusal, because a state is given up once it has
    // been taken.
    Account.AuthorizeFromCode(link.PresetId, link.State);
    EXPECT_EQ(log.Count("A login link was refused"), 4);
    EXPECT_EQ(CountOf(TokenPath), 1);
    EXPECT_EQ(CountOf(SignInPath), 1);

    // A second login draws a new state.
    Account.Clear();
    Account.Authorize();
    EXPECT_NE(LinkBack().State, link.State);
}

TEST_F(AccountTest, ALogoutEndsTheWaitsAndDropsAnswersUnderWay) {
    Account.Authorize();
    DeeplinkCommand link = LinkBack();
    // The delayed answer keeps the sign-in open long enough for the logout to fall in the middle
    // of it.
    Server.QueueFailure(SignInPath, StandInFailure::Delay);
    Account.AuthorizeFromCode(link.PresetId, link.State);
    // Waits until the server has the request, as clearing earlier would only show that nothing was
    // sent.
    ASSERT_TRUE(RunUntil([this] { return CountOf(SignInPath) == 1; }));
    Account.Clear();
    Finish(Runtime, Account.AwaitRequests());
    // The sign-in's answer came after the logout and must not bring the token back, neither in
    // memory nor in the store.
    EXPECT_TRUE(Account.TokenInternal().empty());
    EXPECT_FALSE(CredentialStore::Get(AuthorisationService::AuthInfoInternalKey));
    EXPECT_FALSE(CredentialStore::Get(DiscordAuthorization::TokenKey));

    // A login left in the browser, then a logout: a token that turns up later starts no sign-in.
    Account.Authorize();
    Account.Clear();
    // Starts the chat login directly, past Account, so only a wait left over from before the
    // logout could turn its token into a sign-in.
    Discord.Authorize();
    link = LinkBack();
    ASSERT_TRUE(Discord.FromCode(link.PresetId, link.State));
    ASSERT_TRUE(RunUntil([this] { return Discord.TokenAlive(); }));
    // Gives such a leftover wait frames to react in. The count of 1 below is still the sign-in
    // from the first half.
    Runtime.RunFrame();
    Runtime.RunFrame();
    EXPECT_EQ(CountOf(SignInPath), 1);
    EXPECT_TRUE(Account.AuthInfo().Token.empty());
}

TEST_F(AccountTest, AFailedExchangeIsTriedThreeTimesWithTheSameCode) {
    Account.Authorize();
    const DeeplinkCommand link = LinkBack();
    for (int i = 0; i < DiscordAuthorization::ExchangeAttempts; ++i) {
        // The middle try fails by a cut connection and the others by an error status, so both
        // kinds count as a failed try.
        Server.QueueFailure(TokenPath, i == 1 ? StandInFailure::Cut : StandInFailure::ServerError);
    }
    const LogCapture log;
    Account.AuthorizeFromCode(link.PresetId, link.State);
    ASSERT_TRUE(
        RunUntil([&log] { return log.Count("could not be exchanged") == DiscordAuthorization::ExchangeAttempts; }));
    // These frames would let a fourth try show itself.
    for (int frame = 0; frame < 10; ++frame) {
        Runtime.RunFrame();
    }
    EXPECT_EQ(CountOf(TokenPath), DiscordAuthorization::ExchangeAttempts);
    EXPECT_FALSE(Discord.TokenAlive());

    // One failure less, and the last try gets through.
    Account.Clear();
    Account.Authorize();
    const DeeplinkCommand again = LinkBack();
    // Two failures are queued for three tries, so the third exchange goes through and the sign-in
    // follows.
    Server.QueueFailure(TokenPath, StandInFailure::ServerError);
    Server.QueueFailure(TokenPath, StandInFailure::ServerError);
    Account.AuthorizeFromCode(again.PresetId, again.State);
    EXPECT_TRUE(RunUntil([this] { return Account.TokenAlive(); }));
}

TEST_F(AccountTest, KeptRecordsChooseTheWayIn) {
    // Writes a record straight into the store, as an earlier run would have left it, with a
    // lifetime counted from now.
    const auto keep = [](std::string_view key, std::string token, double secondsLeft) {
        const AuthorisationService::AuthorizationInfo info{.Token = std::move(token),
                                                           .Expires = DateTime::UtcNow().AddSeconds(secondsLeft)};
        CredentialStore::Set(key, info.ToText());
    };
    // A game token of ten minutes is not alive, yet it is refreshed; the server refuses it, and it stays.
    keep(AuthorisationService::AuthInfoInternalKey, "game-old", 600);
    {
        // Built only after the record was stored, because the services take up kept tokens when
        // they are constructed. The fixture's own pair is older and knows nothing of it.
        DiscordAuthorization discord;
        AuthorisationService account(discord);
        EXPECT_FALSE(account.TokenAlive());
        const LogCapture log;
        account.Authorize();
        Finish(Runtime, account.AwaitRequests());
        EXPECT_EQ(Server.Received().back().Path, "/api/auth/refresh");
        EXPECT_EQ(Server.Received().back().Bearer, "game-old");
        // A refused refresh does not throw the old token away, and the failure is only logged.
        EXPECT_EQ(account.TokenInternal(), "game-old");
        EXPECT_EQ(log.Count("could not be refreshed"), 1);
    }
    // A live chat token that the server refuses to sign in with logs out.
    CredentialStore::Delete(AuthorisationService::AuthInfoInternalKey);
    // The game token was deleted just before, so the chat token is the one way left and Authorize
    // goes to the sign-in.
    keep(AuthorisationService::AuthInfoKey, "chat-stranger", 600);
    {
        DiscordAuthorization discord;
        AuthorisationService account(discord);
        const LogCapture log;
        account.Authorize();
        Finish(Runtime, account.AwaitRequests());
        EXPECT_EQ(log.Count("Token unavailable"), 1);
        EXPECT_FALSE(CredentialStore::Get(AuthorisationService::AuthInfoKey));
        // The refused token ends in a logout, and no new login is opened in the browser by itself.
        EXPECT_TRUE(Device.OpenedAddresses.empty());
    }
}

TEST_F(AccountTest, WithoutTheChatServiceSettingsNothingLeavesTheMachine) {
    for (const char* setting : {"ServerRoot", "ChatServiceAddress", "ChatAvatarAddress"}) {
        SettingsFile::Override(setting, "");
    }
    const LogCapture log;
    Account.Authorize();
    // No login was opened, so there is no state to match, and an empty one in the link must not
    // pass for it.
    Account.AuthorizeFromCode("code-1", "");
    for (int frame = 0; frame < 5; ++frame) {
        Runtime.RunFrame();
    }
    EXPECT_TRUE(Device.OpenedAddresses.empty());
    EXPECT_TRUE(Server.Received().empty());
    EXPECT_EQ(log.Count("login was not opened"), 1);
}

// Adds publishing to the account fixture. The tests log in themselves, because one of them needs
// to be logged out.
class PublishingTest : public AccountTest {
protected:
    IModDataPtr Construction(const std::string& name) {
        auto mod = std::make_shared<ModData>();
        mod->Name = name;
        mod->Description = "Three bricks and a wheel";
        return mod;
    }

    // Publishing only builds an upload request, and this sends it. A RequestError becomes false,
    // while any other exception passes through and fails the test.
    bool Sends(engine::HttpRequest request) {
        const Task<HttpResponse> sent = NetworkUtils::Send(&Loader, std::move(request), {});
        try {
            Finish(Runtime, sent);
            return true;
        } catch (const RequestError&) {
            return false;
        }
    }

    // Asks the server anew on each call. The answer also refreshes what Publishing knows about
    // statuses, so a test calls this before it checks them.
    std::vector<IModDataPtr> MyMods() { return Finish(Runtime, Publishing.GetMyMods(0)); }

    BundleLoader Loader;
    PublishingService Publishing{Loader, Account};
    const std::vector<std::uint8_t> Png{0x89, 'P', 'N', 'G'};
};

TEST_F(PublishingTest, AnUploadGoesUpInReviewAndTheListsKnowIt) {
    LogIn();
    const IModDataPtr tower = Construction("My Tower");
    // Nothing is sent yet, but from here on the mod can be found by its name, which is what
    // GetTemplateInfo below relies on.
    engine::HttpRequest upload = Publishing.CreateMod(tower, Png, "{\"Texture2DText\":\"\"}");
    EXPECT_EQ(upload.Url, Server.Address() + "/api/modifications");
    std::vector<std::string> parts;
    for (const HttpPart& part : upload.Parts) {
        parts.push_back(part.Name + ":" + part.FileName);
    }
    // The text parts have no file name. The two files are named after the mod, and the mod itself
    // goes up as .json.
    EXPECT_EQ(parts,
              (std::vector<std::string>{"title:", "description:", "screenshot:My Tower.png", "mod:My Tower.json"}));
    EXPECT_EQ(Publishing.GetTemplateInfo("My Tower"), tower);
    // The id is unknown until the list has been fetched, so the upload counts as unpublished here
    // and as published further down.
    EXPECT_EQ(Publishing.GetPrepublishStatus("upload-1"), PrepublishStatus::Unpublished);
    ASSERT_TRUE(Sends(std::move(upload)));

    // The size is asserted first because front() on an empty list would be undefined.
    ASSERT_EQ(MyMods().size(), 1u);
    const std::vector<IModDataPtr> mine = MyMods();
    EXPECT_EQ(mine.front()->Id, "upload-1");
    EXPECT_EQ(Publishing.CheckPublishStatus("upload-1"), EntityStatus::PendingApproval);
    EXPECT_EQ(Publishing.GetPrepublishStatus("upload-1"), PrepublishStatus::Published);
    // An id that is not among the player's mods reads as Created.
    EXPECT_EQ(Publishing.CheckPublishStatus("tower"), EntityStatus::Created);
    EXPECT_EQ(Publishing.MetaRegister().size(), 2u);
    EXPECT_TRUE(Publishing.HasPublished("My Tower"));
    EXPECT_FALSE(Publishing.HasPublished("Bridge"));

    // The store's requests go with the account's token too.
    Preferences::SetInt(BundleManager::InstalledMODS, 1);
    BundleManager manager(Loader, Account);
    Finish(Runtime, manager.GetBundleList(0));
    EXPECT_EQ(Server.Received().back().Bearer, Account.TokenInternal());

    Server.QueueFailure("/api/modifications/mine", StandInFailure::ServerError);
    EXPECT_THROW(MyMods(), RequestError);
    // A list that could not be fetched throws and leaves the register and the statuses from the
    // last good answer as they were.
    EXPECT_EQ(Publishing.MetaRegister().size(), 2u);
    EXPECT_EQ(Publishing.CheckPublishStatus("upload-1"), EntityStatus::PendingApproval);
}

TEST_F(PublishingTest, RevisionsHidingAndPublishingAgain) {
    LogIn();
    IModDataPtr tower = Construction("Tower");
    ASSERT_TRUE(Sends(Publishing.CreateMod(tower, Png, "{}")));
    tower = MyMods().front();

    Server.SetStatus(tower->Id, "REJECTED", "Too few bricks");
    const IModDataPtr rejected = MyMods().front();
    EXPECT_EQ(rejected->Status, EntityStatus::Rejected);
    EXPECT_EQ(rejected->NonPublishReason, "Too few bricks");
    rejected->UpdateDescription = "More bricks";
    rejected->UnblockDescription = "Added bricks";
    // UpgradeMod and UpdateMod go to the same revisions address. The first is a PUT with a change
    // message and the second, used further down, a POST.
    ASSERT_TRUE(Sends(Publishing.UpgradeMod(rejected, Png, "{}")));
    const StandInRequest upgrade = Server.Received().back();
    EXPECT_EQ(upgrade.Method, "PUT");
    EXPECT_EQ(upgrade.Path, "/api/modifications/upload-1/revisions");
    EXPECT_NE(std::ranges::find(upgrade.Fields, "changeMessage"), upgrade.Fields.end());
    // The new revision takes the mod out of its refusal and back to waiting for approval.
    EXPECT_EQ(MyMods().front()->Status, EntityStatus::PendingApproval);

    ASSERT_TRUE(Sends(Publishing.UpdateMod(tower, Png, "{}")));
    EXPECT_EQ(Server.Received().back().Method, "POST");
    // The upload was revision 1, the upgrade 2 and the update 3.
    EXPECT_EQ(MyMods().front()->Version, "3");

    EXPECT_TRUE(Finish(Runtime, Publishing.ReturnToStore(tower->Id)));
    EXPECT_EQ(Server.StatusOf(tower->Id), "PUBLISHED");
    EXPECT_TRUE(Finish(Runtime, Publishing.RemoveFromStore(tower->Id)));
    EXPECT_EQ(Server.StatusOf(tower->Id), "HIDDEN");
    EXPECT_EQ(MyMods().front()->Status, EntityStatus::Moderation);

    // Publishing has an address of its own, while hiding goes to the address of the mod. Both
    // throw on failure instead of returning false, and the mod stays hidden.
    Server.QueueFailure("/api/modifications/upload-1/publish", StandInFailure::ServerError);
    EXPECT_THROW(Finish(Runtime, Publishing.ReturnToStore(tower->Id)), RequestError);
    Server.QueueFailure("/api/modifications/upload-1", StandInFailure::Cut);
    EXPECT_THROW(Finish(Runtime, Publishing.RemoveFromStore(tower->Id)), RequestError);
    EXPECT_EQ(Server.StatusOf(tower->Id), "HIDDEN");
}

TEST_F(PublishingTest, ALoggedOutUploadSaysSoAndIdsStayOneSegment) {
    engine::HttpRequest upload = Publishing.CreateMod(Construction("Tower"), Png, "{}");
    const auto bearer = std::ranges::find(upload.Headers, "authorization", &HttpField::Name);
    ASSERT_NE(bearer, upload.Headers.end());
    // An upload carries the header even without a token. NetworkUtils leaves it out for a blank
    // token, so the request has to set it itself.
    EXPECT_EQ(bearer->Value, "Bearer ");
    EXPECT_FALSE(Sends(std::move(upload)));
    EXPECT_TRUE(Server.Received().back().HasBearer);

    const IModDataPtr stranger = Construction("Stranger");
    stranger->Id = "../players/me";
    EXPECT_EQ(Publishing.UpdateMod(stranger, Png, "{}").Url,
              Server.Address() + "/api/modifications/..%2Fplayers%2Fme/revisions");
    stranger->Id = "..";
    // This throws while the request is being built, so no task is needed to see it.
    EXPECT_THROW(Publishing.UpgradeMod(stranger, Png, "{}"), RequestError);
    EXPECT_THROW(Finish(Runtime, Publishing.RemoveFromStore("?page=1")), RequestError);
    // The question mark and the equals sign arrive escaped, so the server looks for a mod of that
    // name and does not read a query.
    EXPECT_EQ(Server.Received().back().Path, "/api/modifications/%3Fpage%3D1");
}

}  // namespace
}  // namespace plonx
