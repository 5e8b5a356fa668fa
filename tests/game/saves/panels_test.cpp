/*
 * Plays the save, construction and developer panels through taps and key presses, then checks the
 * texts shown and the saves written. The player's tests open the save card through a helper that
 * records each outcome in one list, so its order can be compared. The developer tests restart the
 * game with the debug option on and reach the buttons by label. Input and writing take frames to
 * finish, so the checks follow a run of frames or a short wait.
 */
#include <gmock/gmock.h>

#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/ui/ui_rect.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/create_custom_construction_popup.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/save_bench.h"

namespace plonx {
namespace {

using testing::ElementsAre;

class SavePanelsTest : public SaveBench {
protected:
    // Call this once per test: each call subscribes again, and a second one would enter every
    // outcome in the list twice.
    void OpenSavePanel() {
        auto& panel = Service<SavePanel>();
        panel.OnSaveSucceeded.Subscribe(RunOwner(), [this] { _heard.emplace_back("succeeded"); });
        panel.OnSaveFailed.Subscribe(RunOwner(), [this] { _heard.emplace_back("failed"); });
        panel.OnSaveDiscarded.Subscribe(RunOwner(), [this] { _heard.emplace_back("discarded"); });
        panel.ChangeIsEnabledState(true);
        Game.RunFrames(1);
    }

    void RequestConstruction() {
        Service<SignalBus>().Fire(UiSignals::CreateNewModRequest{
            Texture::Create(128, 128), Texture::Create(512, 512), {Spawn("crate", {0, 0.2f})}});
        Game.RunFrames(1);
    }

    bool IsAskingForAName() const { return Game.CanPress("NameField"); }

    std::vector<std::string> _heard;
};

TEST_F(SavePanelsTest, APopupShowsOnlyTheButtonsItIsGivenAndClosesAfterTheirCallback) {
    int registered = 0;
    const Ref popup(ConfirmationPopup::Open(ConfirmationPopupTemplate(), Service<SavePanel>().GetNode()));
    ConfirmationPopupExtension::ShowAuthorisation(*popup, [&registered] { ++registered; });
    Game.RunFrames(1);
    EXPECT_THAT(Game.Controls(), ElementsAre(testing::Field(&Player::Control::Text, "DO IT LATER"),
                                             testing::Field(&Player::Control::Text, "REGISTER")));
    Game.Tap("REGISTER");
    EXPECT_EQ(registered, 1);
    EXPECT_FALSE(popup);
}

TEST_F(SavePanelsTest, AFailedWriteIsReportedAndCanBeTriedAgain) {
    const LogCapture log;
    Block("SaveData");
    OpenSavePanel();
    SubmitName("My scene");
    Game.PressKey(Key::Enter);
    Game.Wait(0.2f);
    // The submitted name and the Enter key are two attempts, so two failures are heard, yet one
    // popup stands for both.
    EXPECT_EQ(CountOf<ConfirmationPopup>(), 1u);
    EXPECT_NE(ShownText("Nothing was saved."), "");
    Game.Tap("Close");

    Unblock("SaveData");
    Game.Tap("ConfirmSaveButton");
    Game.Wait(0.2f);
    EXPECT_THAT(_heard, ElementsAre("failed", "failed", "succeeded"));
    EXPECT_THAT(SaveNames(), ElementsAre("My scene"));
    EXPECT_FALSE(IsAskingForAName());
}

TEST_F(SavePanelsTest, ASecondSubmitDuringTheWriteIsNotTakenForATakenName) {
    OpenSavePanel();
    // Both calls come before any frame has run, so the second meets the write of the first; it
    // must add neither a failure nor a second success.
    Service<SavePanel>().TryToSaveData();
    Service<SavePanel>().TryToSaveData();
    Game.Wait(0.2f);
    EXPECT_THAT(_heard, ElementsAre("succeeded"));
}

TEST_F(SavePanelsTest, OnlyLeavingTheCardDiscardsAndNoTouchOnItReachesTheWorld) {
    const Placed crate = SpawnFrozen("crate", {0, 2});
    OpenSavePanel();
    // The drag starts on the crate and ends one unit to its right; had it reached the world, the
    // crate would have left (0, 2).
    Draw({0, 2}, {1, 2});
    EXPECT_EQ(At(crate), Vec2(0, 2));
    EXPECT_TRUE(_heard.empty());

    const std::function<void()> waysOut[] = {[this] { Game.Tap("Cancel"); }, [this] { Game.PressKey(Key::Escape); },
                                             [this] { Game.Tap(Vec2(400, 540)); }};
    for (const auto& leave : waysOut) {
        // Reopens the card directly, because OpenSavePanel would subscribe again and the later
        // departures would be heard more than once.
        Service<SavePanel>().ChangeIsEnabledState(true);
        Game.RunFrames(1);
        leave();
        EXPECT_FALSE(IsAskingForAName());
    }
    EXPECT_THAT(_heard, ElementsAre("discarded", "discarded", "discarded"));
    EXPECT_TRUE(SaveNames().empty());
}

TEST_F(SavePanelsTest, AConstructionIsCalledSavedOnlyOnceItIs) {
    const LogCapture log;
    RequestConstruction();
    // The names fail at different stages: one character is below the minimum of 2, while 256
    // characters pass the length rule and are refused by the write itself.
    const std::pair<std::string, std::string> refusals[] = {
        {"x", "Incorrect length. The name length can be from 2 to 256 characters."},
        {std::string(256, 'x'), "Nothing was saved. File name too long."},
    };
    for (const auto& [name, message] : refusals) {
        SubmitName(name);
        // ShownText takes a part of a text and gives the whole of it, or an empty string when
        // nothing shown contains that part.
        EXPECT_EQ(ShownText(message), message);
        EXPECT_EQ(ShownText("Custom construction saved"), "");
        Game.Tap("Close");
        EXPECT_TRUE(IsAskingForAName());
    }
    EXPECT_TRUE(FilesIn("LocalModData").empty());

    SubmitName("Cart #1");
    EXPECT_EQ(ShownText("you can find"), "you can find it in library menu > custom construction > Cart #1");
    Game.Tap("Ok");
    EXPECT_FALSE(IsAskingForAName());

    RequestConstruction();
    SubmitName("Cart #1");
    EXPECT_NE(ShownText("Incorrect name. Name has already been used."), "");
}

TEST_F(SavePanelsTest, TheConstructionPopupKeepsAboveTheKeyboard) {
    RequestConstruction();
    const UiRect& zone = *Scenes::FindComponent<CreateCustomConstructionPopup>()->_flexibleZone;
    // The lower anchor is a share of the height: 432 pixels at 0.4 make a height of 1080. The
    // second step checks that the popup comes down again when the keyboard goes.
    for (const auto& [pixels, anchor] : {std::pair{432, 0.4f}, {0, 0.0f}}) {
        Game.Device().KeyboardHeight = pixels;
        Game.RunFrames(1);
        EXPECT_FLOAT_EQ(zone.AnchorMin().y, anchor);
    }
}

class DeveloperPanelsTest : public SaveBench {
protected:
    // The option is set before the restart so that the new run starts with it, and the shared
    // setup comes last so that it prepares that run.
    void SetUp() override {
        Game.Options().Debug = true;
        Game.Restart();
        SaveBench::SetUp();
    }

    void Press(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            Game.Tap(label);
            Game.Wait(0.1f);
        }
    }
};

TEST_F(DeveloperPanelsTest, TheLoadPanelLoadsAndDeletesTheSelectedSave) {
    Save("Empty");
    Spawn("crate", {0, 0.2f});
    Save("One crate");
    Save("Spare");

    // No save is selected here. The other two saves hold a crate, so a scene without objects shows
    // that Empty was loaded.
    Press({"OpenLoadPanelButton", "LoadSaveButton"});
    EXPECT_TRUE(Objects(ObjectType::Environment).empty());
    Press({"OpenLoadPanelButton", "One crate", "LoadSaveButton"});
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 1u);

    Press({"OpenLoadPanelButton", "Spare", "DeleteButton"});
    EXPECT_EQ(ShownText("Delete save S"), "Delete save Spare ?");
    // No keeps the save and Yes deletes it; the last DeleteButton then has nothing selected and
    // must not ask again.
    Press({"No", "DeleteButton", "Yes", "DeleteButton"});
    EXPECT_THAT(SaveNames(), ElementsAre("Empty", "One crate"));
    EXPECT_FALSE(Game.CanPress("Spare") || Game.CanPress("Yes"));

    Press({"DeleteAllButton", "Yes", "BackButton", "OpenSavePanelButton", "ConfirmSaveButton"});
    EXPECT_THAT(SaveNames(), ElementsAre(testing::StartsWith("Scene ")));
}

TEST_F(DeveloperPanelsTest, TheRewindPanelDrivesTheServiceAndCountsItsHistory) {
    Game.Wait(1);
    Press({"Stop Tracking"});
    // Tracking is stopped first, so the number of entries can't change between this reading and
    // the text compared with it.
    const std::size_t entries = Service<RewindService>().TrackedDataList.size();
    EXPECT_THAT(ShownText("short"), testing::StartsWith(fmt::format("short {} \n long 0 \n ", entries)));

    Press({"Start Rewinding"});
    EXPECT_EQ(ShownText("Rewinding"), "Rewinding");
    Press({"Stop Rewinding"});
    EXPECT_EQ(ShownText("Tracking"), "Tracking");
    EXPECT_NE(ShownText("short").find("long 1"), std::string::npos);
}

}  // namespace
}  // namespace plonx
