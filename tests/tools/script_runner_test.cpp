/*
 * Feeds lines to ScriptRunner and PlayScript and compares the JSON text, the frame count and the
 * state of the engine with what they should be. The fixture's stage has a single button on a small
 * screen, so whole answers can be written out. The ScriptRunnerInTheGame tests play the game
 * itself, one of them against a server on this machine.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "authored/screens/kit/ui_builder.h"
#include "engine/core/assets.h"
#include "engine/input/input.h"
#include "engine/render/textures/image_codec.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/store/mod_store_window.h"
#include "game_server_stand_in.h"
#include "support/player.h"
#include "support/script_runner.h"

namespace plonx {
namespace {

constexpr const char* Ok = R"({"ok":true})";

class ScriptRunnerTest : public testing::Test {
protected:
    void BuildScreen(Scene& scene) {
        const auto screen = UiBuilder::Screen(scene.AddRoot("Screen"));
        // On a screen of 640 by 360 the button shows at a third of this size, about 133 by 67
        // pixels, which puts its centre at 67, 33 from the top left.
        const auto button = screen.Button("GoButton", "Go on").Size(400, 200).At(Align::TopLeft);
        // The frame's number is kept, not just a count, so that two runs can be compared click by
        // click.
        button.Get<UiButton>().OnClick.Subscribe(&scene, [this] { clickFrames.push_back(Time::FrameCount()); });
    }

    void Start() {
        Scenes::SetActive(Scenes::Create("Stage", [this](Scene& scene) { BuildScreen(scene); }));
    }

    std::string Run(const std::string& line) { return runner.Run(line).Text(); }

    // The order of these members matters: the player's start hook leads to clickFrames, and the
    // runner refers to the player, so each is built after what it needs and destroyed before it.
    std::vector<std::int64_t> clickFrames;
    Player player{{.Width = 640, .Height = 360, .Start = [this] { Start(); }}};
    ScriptRunner runner{player};
};

TEST_F(ScriptRunnerTest, PressesControlsByNameTextOrTheListedPoint) {
    Run("wait 0.1");
    EXPECT_EQ(Run("controls"), R"({"ok":true,"controls":[{"name":"GoButton","text":"Go on","x":67,"y":33}]})");
    // The second line has blanks in front and a carriage return behind, which must not become part
    // of the label.
    for (const char* line : {"tap GoButton", "  tap Go on \r", "tap 67 33", "drag 67 33 600 300 0.1"}) {
        EXPECT_EQ(Run(line), Ok) << line;
    }

    // Four lines but three clicks: the drag starts on the button and lets go far away from it.
    EXPECT_EQ(clickFrames.size(), 3u);
    EXPECT_EQ(runner.Run("state").Find("scene")->AsString(), "Stage");
    EXPECT_FALSE(runner.HasFailed());
}

TEST_F(ScriptRunnerTest, FingersKeysAndTheWheelTakeOneFrameEach) {
    Run("down 3 10 20");
    Run("move 3 30 20");
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The script's y of 20 counts from the top, so the engine sees 360 - 20 = 340.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(30, 340));
    Run("key Left down");
    Run("wheel -2");

    EXPECT_TRUE(Input::IsKeyHeld(Key::Left));
    EXPECT_EQ(Input::Wheel(), -2);
    // Four commands were run, and each took one frame.
    EXPECT_EQ(Time::FrameCount(), 4);
}

TEST_F(ScriptRunnerTest, BadCommandAnswersWithAnErrorAndRunsNoFrame) {
    // The lines fail at different stages: "wait nan" is a number but not a finite one, "wait 1 2"
    // has a word too many, "down 0.5 1 1" names no whole finger, and "up 0" lifts a finger that
    // isn't down. The byte \xff isn't valid UTF-8, and the answer must cope with it all the same.
    for (const char* line :
         {"", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "down 6 1 1", "down 0.5 1 1", "up 0", "move 0 1 1",
          "tap", "tap Nothing \xff", "key f13 down", "key w sideways", "drag 1 2 3 4"}) {
        EXPECT_THAT(Run(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_TRUE(runner.HasFailed());
}

TEST_F(ScriptRunnerTest, ShotWritesTheScreen) {
    // The space in the name shows that the path is taken as the rest of the line.
    const std::filesystem::path file = player.DataFolder() / "a shot.png";
    Run("wait 0.1");
    ASSERT_EQ(Run("shot " + file.string()), Ok);

    const std::string png = ReadFile(file).value();
    EXPECT_EQ(DecodeImage(std::vector<std::uint8_t>(png.begin(), png.end()))->Size(), Vec2(640, 360));
}

TEST_F(ScriptRunnerTest, MonkeyPressesRealControlsAndRepeatsItselfForOneSeed) {
    Monkey(player, 5).Play(10);
    // Taking the clicks out leaves the list empty, so the second run is recorded by itself. After
    // the restart a new Monkey with the same seed must click in the very same frames.
    const auto first = std::exchange(clickFrames, {});
    player.Restart();
    Monkey(player, 5).Play(10);

    // Without this, two runs that clicked nothing would also count as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(clickFrames, first);
    EXPECT_FALSE(player.IsDown(0));
}

TEST(PlayScript, AnswersEachLineAndFailsAfterAFailedCommandOrAnEscape) {
    const auto start = [] {
        Scenes::SetActive(Scenes::Create("Stage", [](Scene& scene) {
            const auto screen = UiBuilder::Screen(scene.AddRoot("Screen"));
            const auto button = screen.Button("BreakButton", "Break").Size(400, 200).At(Align::TopLeft);
            // Thrown while the button handles the click, this doesn't fail the command. It reaches
            // the status through the count of errors.
            button.Get<UiButton>().OnClick.Subscribe(&scene, [] { throw std::runtime_error("broken on purpose"); });
        }));
    };
    const struct {
        const char* Script;
        std::vector<std::string> Answers;
        int Status;
    } cases[] = {
        {"wait 0.1\n \t\nstate\n",
         {Ok, R"({"ok":true,"scene":"Stage","timeScale":1.0,"errors":0,"objects":[],"browser":[]})"},
         EXIT_SUCCESS},
        {"jump\nwait 0.1", {R"({"ok":false,"error":"Unknown command \"jump\""})", Ok}, EXIT_FAILURE},
        {"tap Break\n", {Ok}, EXIT_FAILURE},
    };
    for (const auto& [script, answers, status] : cases) {
        std::istringstream commands(script);
        std::ostringstream output;
        EXPECT_EQ(PlayScript(commands, output, {.Width = 640, .Height = 360, .Start = start}), status) << script;
        EXPECT_EQ(output.str(), fmt::format("{}\n", fmt::join(answers, "\n"))) << script;
    }
    // Only the click that threw is counted. A refused command such as "jump" adds no error.
    EXPECT_EQ(Errors::Take(), 1);
}

TEST(ScriptRunnerInTheGame, OpensALocationAndSpawnsWhereItIsTold) {
    Player player;
    ScriptRunner runner(player);
    const auto succeeds = [&runner](const std::string& line) { return runner.Run(line).Find("ok")->AsBool(); };
    const Json catalogue = runner.Run("catalogue");
    const Json item = catalogue.Find("items")->AsArray().at(0);
    const std::string name = item.Find("name")->AsString();
    EXPECT_TRUE(succeeds("state"));
    // The name is right, but no location is open yet to spawn it in.
    EXPECT_FALSE(succeeds("spawn 1 1 " + name));
    EXPECT_FALSE(succeeds("open Nowhere"));

    ASSERT_TRUE(succeeds("open " + catalogue.Find("locations")->AsArray().at(0).AsString()));
    EXPECT_FALSE(succeeds("spawn 1 1 Nothing"));
    ASSERT_TRUE(succeeds("spawn 700 200 " + name));

    // The answer is a temporary, so the entry is copied out of it within this statement.
    const Json object = runner.Run("state").Find("objects")->AsArray().at(0);
    EXPECT_EQ(object.Find("name")->AsString(), name);
    EXPECT_EQ(object.Find("type")->AsInteger(), item.Find("type")->AsInteger());
    // The point has been turned into a place in the world and back, and must come out at the same
    // pixel.
    EXPECT_EQ(object.Find("screenX")->AsInteger(), 700);
    EXPECT_EQ(object.Find("screenY")->AsInteger(), 200);

    // In a location the catalogue tells what is limited and what is locked.
    std::map<std::string, std::string> flags;
    // Named, because the loop walks an array inside it, and a temporary would be gone before the
    // first turn.
    const Json inLocation = runner.Run("catalogue");
    for (const Json& entry : inLocation.Find("items")->AsArray()) {
        const Json* uses = entry.Find("uses");
        if (!entry.Find("availability")) {
            continue;
        }
        // Written as availability/uses, with -1 for an item that has no "uses". An id that isn't
        // listed reads as an empty text below and so fails its comparison.
        flags[entry.Find("id")->AsString()] =
            fmt::format("{}/{}", entry.Find("availability")->AsInteger(), uses ? uses->AsInteger() : -1);
    }
    EXPECT_EQ(flags["bomb"], "16/3");
    EXPECT_EQ(flags["saucer"], "8/-1");
    EXPECT_EQ(flags["crate"], "0/-1");
}

TEST(ScriptRunnerInTheGame, HandsOverLinksBrowsesAStandInAndListsTheConstructions) {
    // Declared before the player, whose start hook refers to it, so that it is also destroyed
    // after the player.
    const GameServerStandIn server({.SampleMods = 1, .PackagedFolder = AssetPath("packaged")});
    Player player{{.Start = [&server] {
        // The preferences and the server's address go in before StartGame, so the game finds them
        // from its first frame on.
        Preferences::SetInt("PrivacyAccepted", 1);
        Preferences::SetInt("TUTORIALENDEDKEY", 1);
        SettingsFile::Override("ServerRoot", server.Address());
        StartGame();
    }}};
    ScriptRunner runner(player);
    player.WaitUntil([] { return The::IsReady() && !The::CustomSceneManager().IsLoading(); });
    // The constructions are listed only after this install has ended.
    player.Await(Scenes::Persistent().Services().Resolve<BundleManager>().ClassicInstall(), 600);

    std::vector<std::string> constructions;
    const Json catalogue = runner.Run("catalogue");
    for (const Json& item : catalogue.Find("items")->AsArray()) {
        if (item.Find("group")->AsInteger() == static_cast<int>(ObjectGroup::CustomConstruction)) {
            constructions.push_back(item.Find("name")->AsString());
        }
    }
    EXPECT_THAT(constructions, testing::ElementsAre("Watchtower", "Toy Pyramid", "Barrel Cart"));

    EXPECT_EQ(runner.Run("link plonx://open?bundle=sample-1").Text(), Ok);
    // Hidden windows are included, so finding one proves little; HasOpen tells whether the link
    // has opened it.
    const auto windows = Scenes::FindComponents<ModStoreWindow>(Inactive::Include);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows.front()->HasOpen());

    EXPECT_THAT(runner.Run("browse").Text(), testing::HasSubstr(R"("ok":false)"));
    player.Device().OpenedAddresses.push_back("https://example.org/page");
    EXPECT_THAT(runner.Run("browse").Text(), testing::HasSubstr(R"("ok":false)"));
    // The last address is the one that is browsed, so the refused one before it doesn't matter.
    player.Device().OpenedAddresses.push_back(server.Address() +
                                              "/oauth2/authorize?client_id=plonx-standin&response_type=code&"
                                              "redirect_uri=plonx://open&state=00ff");
    const LogCapture log;
    EXPECT_EQ(runner.Run("browse").Text(), R"({"ok":true,"link":"plonx"})");
    // The page sent the browser back with a login for a state that the game never drew.
    EXPECT_EQ(log.Count("A login link was refused"), 1);
    // Browsing takes nothing from the list, so both addresses are still there.
    EXPECT_EQ(runner.Run("state").Find("browser")->AsArray().size(), 2u);
}

TEST_F(ScriptRunnerTest, SetsTheClockTheNetworkSettingsAndReadsPreferencesAndTexts) {
    EXPECT_EQ(Run("clock 2031-05-04T13:02:09Z"), R"({"ok":true,"utc":"2031-05-04T13:02:09Z"})");
    EXPECT_EQ(Run("clock +3600"), R"({"ok":true,"utc":"2031-05-04T14:02:09Z"})");
    // These are neither a date, nor a number, nor a moment within the clock's years, nor one of
    // the two states.
    for (const char* line : {"clock yesterday", "clock +soon", "clock +1e30", "offline maybe"}) {
        EXPECT_THAT(Run(line), testing::HasSubstr(R"("ok":false)")) << line;
    }

    EXPECT_EQ(Run("offline on"), Ok);
    EXPECT_FALSE(player.Device().NetworkReachable);
    EXPECT_EQ(Run("offline off"), Ok);
    EXPECT_TRUE(player.Device().NetworkReachable);

    EXPECT_EQ(Run("setting AdFill none"), Ok);
    Preferences::SetInt("Count", 3);
    Preferences::SetString("Name", "a b");
    EXPECT_EQ(Run("pref Count"), R"({"ok":true,"exists":true,"value":3})");
    EXPECT_EQ(Run("pref Name"), R"({"ok":true,"exists":true,"value":"a b"})");
    EXPECT_EQ(Run("pref Nothing"), R"({"ok":true,"exists":false})");
    // The text belongs to a node named "Label", not to the button that shows it.
    EXPECT_EQ(Run("texts"), R"({"ok":true,"texts":[{"name":"Label","text":"Go on"}]})");

    // The settings and the clock outlive a restart; the game's own state does not.
    EXPECT_EQ(Run("restart"), Ok);
    EXPECT_EQ(SettingsFile::Get("AdFill"), "none");
    // Moving the clock by nothing reads it.
    EXPECT_EQ(Run("clock +0"), R"({"ok":true,"utc":"2031-05-04T14:02:09Z"})");
    // Without a value the command clears what was set before.
    EXPECT_EQ(Run("setting AdFill"), Ok);
    EXPECT_EQ(SettingsFile::Get("AdFill"), "");
}

}  // namespace
}  // namespace plonx
