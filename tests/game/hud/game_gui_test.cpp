/*
 * Taps through the HUD of a running location and checks which panel is open, what can still be
 * pressed and which scene is loaded. The open entry is read from the menu state service, while
 * panel positions and opacity show whether the screen agrees with it. Later tests cover leaving
 * with and without a save, the limits a guide can put on the lists, and the screen's safe area.
 */
#include "engine/injection/signal_bus.h"
#include "game/common/the.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/hud/settings/setting_panel_controller.h"
#include "game/hud/settings/setting_popup.h"
#include "game/hud/tools/tool_panel.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/registers/save_register.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

class GameGuiTest : public HudTest {
protected:
    static MainListViewItem State() { return Service<SandboxUiStateHandler>().MenuState; }

    // Enter confirms the save panel. The three seconds leave time for the save and, when an exit
    // was asked for, for the main menu to load.
    void SubmitSave() {
        Game.PressKey(Key::Enter);
        Game.Wait(3);
    }
};

TEST_F(GameGuiTest, OneEntryIsOpenAtATimeAndASecondTapClosesIt) {
    Choose("Library");
    EXPECT_EQ(State(), MainListViewItem::Library);
    // The library slides instead of fading: x is 0 when it is open and -150 when it is put away.
    EXPECT_EQ(Gui().LibraryPanel->LibraryGroup->GetNode().LocalPosition().x, 0);
    Choose("Tools");
    EXPECT_EQ(Gui().LibraryPanel->LibraryGroup->GetNode().LocalPosition().x, -150);
    EXPECT_EQ(Gui().ToolPanel->CanvasGroup->Alpha, 1);
    Choose("Tools");
    EXPECT_EQ(State(), MainListViewItem::None);
    EXPECT_EQ(Gui().ToolPanel->CanvasGroup->Alpha, 0);

    Choose(EmptySky);
    EXPECT_EQ(State(), MainListViewItem::None) << "A tap on the world reached the list that was touched last";
}

TEST_F(GameGuiTest, LogoModeHidesThePanelsAndIgnoresSelections) {
    ObjectController& crate = Place("Crate", 0);
    Choose("LogoButton");
    EXPECT_EQ(Gui().Panels->Alpha, 0);
    EXPECT_FALSE(Game.CanPress("Library"));
    Hud.Select(crate);
    EXPECT_FALSE(Gui().ObjectMenuPanel->IsVisible());

    // Hiding with false leaves logo mode on; true is the value that brings the panels back, and
    // they are fully visible again within 0.6 seconds.
    The::SignalBus().Fire(UiSignals::HideMainGUI{.HidingType = false});
    EXPECT_TRUE(Gui().LogoMode());
    The::SignalBus().Fire(UiSignals::HideMainGUI{.HidingType = true});
    Game.Wait(0.6f);
    EXPECT_EQ(Gui().Panels->Alpha, 1);
    EXPECT_TRUE(Game.CanPress("Library"));
}

TEST_F(GameGuiTest, TheSettingsTakeTheHudsPlaceUntilTheyClose) {
    Choose("Settings");
    EXPECT_EQ(Gui().Panels->Alpha, 0);
    Choose("CloseButton");
    EXPECT_EQ(Gui().Panels->Alpha, 1);
    EXPECT_EQ(State(), MainListViewItem::None);
}

TEST_F(GameGuiTest, ASecondTapOnTheOpenSettingsPageKeepsItOpen) {
    Choose("Settings");
    const SettingPopup& settings = Find<SettingPopup>();
    // Entries of the main list close on a second tap, but a settings page must not: after both
    // taps it is still selected and opaque.
    for (int tap = 0; tap < 2; ++tap) {
        Choose("GraphicsEntry");
        Game.Wait(0.6f);
        EXPECT_EQ(settings.MainSettingList->SelectedIndex(), static_cast<int>(SettingPopup::SettingType::graphics));
        EXPECT_EQ(settings.GraphicsPanel->CanvasGroup->Alpha, 1);
    }
}

TEST_F(GameGuiTest, ExitAsksFirst) {
    const std::string location = Game.SceneName();
    Choose("Exit");
    // Exit only raises a question, so it does not stay behind as the open entry, yet the HUD under
    // it cannot be pressed.
    EXPECT_EQ(State(), MainListViewItem::None);
    EXPECT_FALSE(Game.CanPress("Library"));
    Choose("No");
    EXPECT_EQ(Game.SceneName(), location);

    Choose("Exit");
    Choose("Yes");
    Game.WaitUntil([this] { return Game.SceneName() == "MainMenuScene"; });
}

TEST_F(GameGuiTest, OnlyTheSaveThatWasAskedForLeavesTheLocation) {
    const std::string location = Game.SceneName();
    Choose("Exit");
    Choose("Save & Exit");
    // Discarding must also forget the pending exit. The panel is then opened on its own, and that
    // save is stored while the location stays loaded.
    Service<SavePanel>().Discard();
    Service<SavePanel>().ChangeIsEnabledState(true);
    Game.RunFrames(2);
    SubmitSave();
    EXPECT_EQ(Service<SaveRegister>().MetaDataList().size(), 1);
    EXPECT_EQ(Game.SceneName(), location);

    Choose("Exit");
    Choose("Save & Exit");
    SubmitSave();
    EXPECT_EQ(Service<SaveRegister>().MetaDataList().size(), 2);
    EXPECT_EQ(Game.SceneName(), "MainMenuScene");
}

TEST_F(GameGuiTest, AGuideCanNarrowAndLockTheLists) {
    Gui().IgnoreExept(static_cast<int>(MainListViewItem::Library));
    EXPECT_FALSE(Game.CanPress("Tools"));
    Hud.Open(MainListViewItem::Library);
    Gui().LibraryPanel->IgnoreGroupExcept(ObjectGroup::Plants);
    // Living is outside the allowed group, so nothing gets selected. Plants still opens under the
    // lock, but without a current item.
    Hud.OpenGroup(ObjectGroup::Living);
    EXPECT_FALSE(Gui().LibraryPanel->LibraryGroup->SelectedItem());
    Gui().LibraryPanel->LockGroup(true);
    Hud.OpenGroup(ObjectGroup::Plants);
    EXPECT_TRUE(Gui().LibraryPanel->LibraryGroup->SelectedItem());
    EXPECT_FALSE(Gui().LibraryPanel->CurrentItem);

    // The filter is lifted before the menu is locked, so it must be the lock that keeps Tools from
    // opening and leaves Library as the state.
    Gui().ClearIgnorance();
    Gui().SetLockMenu(true);
    Choose("Tools");
    EXPECT_EQ(State(), MainListViewItem::Library);

    EXPECT_FALSE(Gui().DisableToolModeExit());
    Gui().SetDisableToolModeExit(true);
    EXPECT_TRUE(Gui().DisableToolModeExit());
}

TEST_F(GameGuiTest, ItKeepsOutOfANotch) {
    // The safe area begins 96 from the left. It is set before the restart, so the GUI that is
    // opened afterwards starts out with it, and its left edge must lie at 96.
    Game.Device().SafeRect = Rect{{96, 0}, {1920, 1080}};
    Game.Restart();
    Shortcuts.FinishStarting();
    Shortcuts.Open(GameShortcuts::LocationNames().front());
    EXPECT_NEAR(Gui().RectTransform().WorldCorners()[0].x, 96, 0.01f);
}

}  // namespace

}  // namespace plonx
