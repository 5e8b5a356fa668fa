/*
 * Checks how the text of a link becomes a DeeplinkCommand and what the resulting command asks of
 * the main menu. The first test builds commands directly. The others start a whole game with a
 * launch link and a menu scene that holds little more than a RecordingMenu, which writes each
 * request into Calls. Links fired later are carried out over the following frames, so a test runs
 * some frames before it reads Calls.
 */
#include <gmock/gmock.h>

#include "authored/game.h"
#include "engine/injection/container.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "support/player.h"

namespace plonx {
namespace {

using testing::ElementsAre;

// Unknown keys and empty items are passed over: in "x=1&&bundles=1=2" the third item decides, and
// its value "1" ends at the second equals sign. Keys are case-sensitive, so "Preset=7" yields
// Empty, and values keep their percent escapes.
TEST(DeeplinkCommand, TheFirstKnownItemDecides) {
    struct Case {
        const char* Query;
        DeeplinkType Type;
        const char* Value;
    };
    const Case cases[] = {
        {"bundle=123&preset=7", DeeplinkType::Bundle, "123"},
        {"x=1&&bundles=1=2", DeeplinkType::Bundle, "1"},
        {"screen=4", DeeplinkType::Screen, ""},
        {"preset=a%20b", DeeplinkType::Preset, "a%20b"},
        {"state=1&code=secret", DeeplinkType::Authorization, "secret"},
        {"Preset=7", DeeplinkType::Empty, ""},
    };
    const LogCapture log;
    for (const Case& test : cases) {
        const DeeplinkCommand command(test.Query);
        EXPECT_EQ(command.DeeplinkType, test.Type) << test.Query;
        // Joining the two ids checks both at once: one must hold the value and the other must be
        // empty, since "123" in both would read "123123".
        EXPECT_EQ(command.BundleId + command.PresetId, test.Value) << test.Query;
        EXPECT_EQ(command.WindowType, WindowType::MainWindow) << test.Query;
    }
    // A link may carry what only its receiver should know, so none is logged.
    EXPECT_TRUE(log.Lines.empty());
    // The state is picked up on either side of the code, although the code alone decides the type.
    EXPECT_EQ(DeeplinkCommand("code=secret&state=ab12").State, "ab12");
    EXPECT_EQ(DeeplinkCommand("state=ab12&code=secret").State, "ab12");
    EXPECT_EQ(DeeplinkCommand("code=secret").State, "");
}

/// A main menu that only notes what is asked of it.
class RecordingMenu final : public Component, public IWindowsFacade, public IMainWindow {
public:
    explicit RecordingMenu(std::vector<std::string>& calls) : _calls(calls) {}

    void ChangeWindow(WindowType type, const WindowDataPtr& data) override {
        // An entry is the window's number, a colon and the element, as in "3:launch"; a request
        // without data ends at the colon, as in "0:".
        _calls.push_back(fmt::format("{}:{}", static_cast<int>(type), data ? data->OpenIdElement : ""));
    }
    void Collapse() override { _calls.emplace_back("collapse"); }

private:
    std::vector<std::string>& _calls;
};

struct DeeplinkTest : testing::Test {
    // The executor is bound as eager because nothing in this small scene asks for it, and without
    // it no link would reach the menu.
    void StartAtTheMenu() {
        Preferences::SetInt("PrivacyAccepted", 1);
        Preferences::SetInt("TUTORIALENDEDKEY", 1);
        StartGame();
        Scenes::Register(CustomSceneManager::GdprName, nullptr);
        Scenes::Register(CustomSceneManager::MainMenuName, [this](Scene& scene) {
            auto& menu = scene.AddRoot("Menu").AddComponent<RecordingMenu>(Calls);
            scene.Services().BindInstance(menu).As<IWindowsFacade, IMainWindow>();
            scene.Services().Bind<DeeplinkCommandExecutor::Factory>().Eager();
        });
    }

    void SetUp() override {
        // IsReady comes first so that the scene manager is not asked for before it exists. The two
        // extra frames let the launch link reach the menu.
        Game.WaitUntil([] { return The::IsReady() && The::CustomSceneManager().IsMainMenu(); });
        Game.RunFrames(2);
    }

    // Declared before Game, so it is destroyed after it: the menu inside the game keeps a
    // reference to this list.
    std::vector<std::string> Calls;
    Player Game{{.LaunchLink = "plonx://open?preset=launch?ignored", .Start = [this] { StartAtTheMenu(); }}};
};

// The second question mark ends the query, so the launch link yields "launch". A preset without a
// value costs one error and neither a call nor a scene change.
TEST_F(DeeplinkTest, ALaunchLinkRunsOnceAndAMalformedOneIsDropped) {
    const LogCapture log;
    Platform::OnLinkActivated().Fire("plonx://open?preset");
    Game.RunFrames(3);
    EXPECT_THAT(Calls, ElementsAre("3:launch"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(The::CustomSceneManager().IsLoading());
}

TEST_F(DeeplinkTest, LinksWaitForALiveMenuWhereTheNewestOfATypeWins) {
    CustomSceneManager& scenes = The::CustomSceneManager();
    Game.Await(scenes.ShowGdpr());
    // Drops the "3:launch" that the first menu received.
    Calls.clear();
    for (const char* link : {"screen", "preset=old", "preset=new"}) {
        Platform::OnLinkActivated().Fire(link);
    }
    Game.RunFrames(3);
    // With no menu alive, a waiting link makes the scene manager load. Going back to the consent
    // scene shows that nothing was delivered meanwhile.
    EXPECT_TRUE(scenes.IsLoading());
    Game.Await(scenes.ShowGdpr());
    EXPECT_THAT(Calls, ElementsAre());

    Game.Await(scenes.ExitToMainMenu());
    Game.RunFrames(2);
    // The preset goes first although the screen link came before it, and "old" has been replaced
    // by "new". The last two entries belong to the screen link.
    EXPECT_THAT(Calls, ElementsAre("3:new", "collapse", "0:"));
}

TEST_F(DeeplinkTest, ALoginLinkOpensTheProfileWithItsCodeAndLogsNeither) {
    const LogCapture log;
    Platform::OnLinkActivated().Fire("plonx://open?code=stranger-code&state=0123");
    Game.RunFrames(3);
    EXPECT_THAT(Calls, ElementsAre("3:launch", "7:stranger-code"));
    EXPECT_FALSE(log.Contains("stranger-code"));
    EXPECT_FALSE(log.Contains("0123"));
}

// Both links arrive before a frame runs, so the bundle still finds the preset waiting and
// displaces it: no "3:7" appears.
TEST_F(DeeplinkTest, ABundleDiscardsAPresetAndOpensTheModsPageUnlogged) {
    const LogCapture log;
    Platform::OnLinkActivated().Fire("preset=7");
    Platform::OnLinkActivated().Fire("bundle=mod-41");
    Game.RunFrames(3);
    EXPECT_THAT(Calls, ElementsAre("3:launch", "collapse", "5:mod-41"));
    EXPECT_FALSE(log.Contains("mod-41"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace plonx
