/*
 * Plays a user's taps, holds and waits against single menu and HUD widgets and checks what they
 * show, log or report. A test builds its widget inside Open, wires the widget's fields by hand,
 * acts through _player or a direct call, and then reads the result through Find, _scene or Heard.
 * The toggles share the MenuToggles fixture, whose Run taps the toggle and one entry and returns
 * the window that is open then. Several checks depend on how long the widgets' animations take, so
 * a change of timing there has to be followed here.
 */
#include "authored/screens/hud/aim_gauge.h"
#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/hud/aiming/weapon_aim_panel.h"
#include "game/hud/menu/account/popup_with_check_box.h"
#include "game/hud/menu/account/popup_with_slider.h"
#include "game/hud/menu/panels/category_management.h"
#include "game/hud/menu/panels/main_menu_panel.h"
#include "game/hud/menu/panels/scenario_panel_button.h"
#include "game/hud/menu/picker/preset_locker.h"
#include "game/hud/menu/toggles/logging_toggles.h"
#include "game/hud/menu/toggles/online_toggles.h"
#include "game/hud/menu/windows/game_ui.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "harness/ui_stage.h"

namespace plonx {

namespace {

using MenuParts = UiStage;

// EnablePanel is called before each of the 62 frames, yet Alpha has to reach 1. A fade that
// started anew with each call would never get past its first steps.
TEST_F(MenuParts, TheAimGaugeFadesInOnceFillsAndSinks) {
    Open([](UiBuilder host) { BuildAimGauge(host); });
    auto& panel = Find<WeaponAimPanel>();
    for (int frame = 0; frame < 62; ++frame) {
        panel.EnablePanel();
        _player.RunFrames(1);
    }
    EXPECT_EQ(panel.CanvasGroup->Alpha, 1);
    // The gauge reads 1 here, so it does not show the plain quotient 200 / 300, which would be
    // about 0.67.
    panel.ChangeSliderValue(200, 300);
    EXPECT_EQ(panel.AimSlider->Value(), 1);

    // The reset sinks over time: 0.1 seconds later the value is still above 0 but already below
    // 0.9. DisablePanel does not wait for that and sets 0 at once.
    panel.ResetSliderValue();
    _player.Wait(0.1f);
    EXPECT_GT(panel.AimSlider->Value(), 0);
    EXPECT_LT(panel.AimSlider->Value(), 0.9f);
    panel.DisablePanel();
    EXPECT_EQ(panel.AimSlider->Value(), 0);

    // A new gesture in the very frame in which the fade-out would end.
    _player.RunFrames(59);
    // EnablePanel must cancel the fade-out that is still running, or the panel would switch itself
    // off during the following wait.
    panel.EnablePanel();
    _player.Wait(0.6f);
    EXPECT_TRUE(panel.GetNode().IsActiveSelf());
    // Without a new gesture 0.6 seconds are enough for the panel to go inactive, which gives the
    // check above its meaning.
    panel.DisablePanel();
    _player.Wait(0.6f);
    EXPECT_FALSE(panel.GetNode().IsActiveSelf());

    // No frame runs between the signal and the check, so the slider has to jump to its place
    // inside Fire. The second pass proves the way back from 210 to 50.
    for (const bool isMenuShown : {true, false}) {
        The::SignalBus().Fire(ObjectMenuSignals::OnObjectMenuPressSignal{isMenuShown});
        EXPECT_EQ(Find<UiRect>("AimSlider").AnchoredPosition(), Vec2(0, isMenuShown ? 210 : 50));
    }
}

/// A facade with a window of each type that the toggles lead to, and a sub-menu of three buttons.
class MenuToggles : public UiStage {
protected:
    // Works with a Toggle type that has the fields _windowsFacade, _toggle, _buttonsManager and
    // _list, since they are set by name.
    template <class Toggle>
    void OpenWith() {
        Open([](UiBuilder host) {
            using enum WindowType;
            auto& facade = host.Add<WindowsFacade>();
            // The windows start hidden, so a window that Run finds was opened by an entry.
            for (const WindowType type : {ModStore, Downloaded, NotInternetConnection, Authorisation}) {
                facade._windows.emplace_back(host.Child("Window").Hidden().Add<WindowBase>())->Type = type;
            }
            const UiBuilder panel = host.Child("SubMenu").Width(300).Column().Fading(0);
            auto& subMenu = panel.Add<SubMainMenuButtonsManager>();
            subMenu.CanvasGroup = panel;
            for (int i = 0; i < 3; ++i) {
                const UiBuilder cell = panel.Button("Entry", "");
                auto& entry = *subMenu._subMenuButtons.emplace_back(cell.Add<SubMenuButton>());
                entry._button = cell;
                entry._image = cell.Icon("");
                entry._text = cell.Find("Label");
            }
            const UiBuilder cell = host.TextCell("Toggle", "Toggle").At(Align::Left).Selectable();
            auto& toggle = cell.Add<Toggle>();
            toggle._windowsFacade = facade;
            toggle._toggle = cell;
            toggle._buttonsManager = subMenu;
            // Four items meet three buttons, so a toggle also has to cope with an item that has no
            // button left.
            toggle._list = {{nullptr, "First"}, {nullptr, "Second"}, {nullptr, "Third"}, {nullptr, "Too many"}};
        });
    }

    /// Runs an entry, and returns the window that is open afterwards.
    WindowType Run(std::string_view entry) {
        // The first pause lets the sub-menu become usable before the entry in it is tapped, and
        // the second gives the window time to change.
        for (const std::string_view label : {std::string_view("Toggle"), entry}) {
            _player.Tap(label);
            _player.Wait(0.7f);
        }
        // The toggle must have gone off by itself. If it stayed on, the first tap of the next Run
        // would switch it off and not bring up the sub-menu.
        EXPECT_FALSE(Find<UiToggle>().IsOn());
        // Hidden windows are not found by this search, so a null result stands for no open window.
        const auto* open = _scene->FindComponent<WindowBase>();
        return open ? open->Type : WindowType::None;
    }
};

TEST_F(MenuToggles, ModsLeadToTheirWindowsOrWithoutANetworkToTheNotice) {
    OpenWith<ModsToggle>();
    EXPECT_EQ(Run("First"), WindowType::ModStore);
    EXPECT_EQ(Run("Second"), WindowType::Downloaded);
    // The entry that led to ModStore above now has to lead to the notice, so the network is asked
    // at the press and not once at the start.
    _player.Device().NetworkReachable = false;
    EXPECT_EQ(Run("First"), WindowType::NotInternetConnection);

    // No window of this type was added to the facade. The notice is still open before the call and
    // gone after it, so the open window is hidden even though the change then throws.
    EXPECT_THROW(Find<WindowsFacade>().ChangeWindow(WindowType::SkipItPopup), std::invalid_argument);
    EXPECT_EQ(_scene->FindComponent<WindowBase>(), nullptr);
}

TEST_F(MenuToggles, TheProfileHasOneEntry) {
    OpenWith<ProfileToggle>();
    // The unused entry goes first, while no window is open yet. After "First" the result None
    // would no longer be expected.
    EXPECT_EQ(Run("Second"), WindowType::None);
    EXPECT_EQ(Run("First"), WindowType::Authorisation);
}

TEST_F(MenuToggles, SettingsEntriesOnlyLog) {
    OpenWith<SettingsToggle>();
    // The capture has to exist before the taps whose lines it counts.
    const LogCapture log;
    for (const auto& [entry, line] :
         {std::pair{"First", "GraphicsClicked"}, {"Second", "ControlsClicked"}, {"Third", "SoundsClicked"}}) {
        EXPECT_EQ(Run(entry), WindowType::None);
        EXPECT_EQ(log.Count(line), 1);
    }
}

TEST_F(MenuToggles, TheConstructionEntryOnlyLogs) {
    OpenWith<CustomConstructionToggle>();
    const LogCapture log;
    Run("First");
    // The third entry must add no line, which is why the count is taken after both runs and still
    // has to be 1.
    Run("Third");
    EXPECT_EQ(log.Count("CustomConstructionClicked"), 1);
}

TEST_F(MenuParts, DeletingAnAccountNeedsATickOrALongHold) {
    Open([](UiBuilder host) {
        const UiBuilder column = host.Child("Popups").Size(400, 800).Column();
        auto& ticked = column.Add<PopupWithCheckBox>();
        ticked._toggle = column.Checkbox("Sure", "I am sure");
        ticked._deleteButton = column.Button("DeleteTicked", "");
        ticked._closeButton = column.Button("Close", "");
        auto& held = column.Add<PopupWithSlider>();
        held._sliderButton = column.TextCell("Hold", "").Add<SliderButton>();
        held._deleteSlider = column.Slider("Gauge");
        held._deleteButton = column.Button("DeleteHeld", "");
        held._logoutButton = column.Button("Logout", "");
    });
    EXPECT_FALSE(_player.CanPress("DeleteTicked"));
    _player.Tap("Sure");
    EXPECT_TRUE(_player.CanPress("DeleteTicked"));

    const Vec2 hold = Find<UiRect>("Hold").WorldCenter();
    _player.Down(0, hold);
    _player.Wait(4);
    // The gauge runs from 1 down to 0 in ten seconds: after 4 of them it stands at 1 - 4 / 10 =
    // 0.6. Lifting the finger early brings it back to 1.
    EXPECT_NEAR(Find<UiSlider>().Value(), 0.6f, 0.01f);
    _player.Up(0);
    _player.Wait(1);
    EXPECT_EQ(Find<UiSlider>().Value(), 1);

    // The hold starts from nothing again. If the earlier 4 seconds counted, 9.9 more would already
    // unlock the button; so only the last 0.2 seconds take it past ten.
    _player.Down(0, hold);
    _player.Wait(9.9f);
    EXPECT_FALSE(_player.CanPress("DeleteHeld"));
    _player.Wait(0.2f);
    _player.Up(0);
    _player.Wait(1);
    // The unlocked button outlasts the lift of the finger, while the gauge can no longer be
    // pressed.
    EXPECT_TRUE(_player.CanPress("DeleteHeld"));
    EXPECT_FALSE(_player.CanPress("Gauge"));
}

TEST_F(MenuParts, AnUnlockedLockTakesNoSecondPressAndGoesWhileTheGameIsPaused) {
    Open([](UiBuilder host) {
        const UiBuilder overlay = host.Button("Lock", "");
        auto& locker = overlay.Add<PresetLocker>();
        locker._button = overlay;
        locker._bait = overlay.Child("Bait").Height(60);
        locker._lock = overlay.Icon("lock");
        locker.OnClick().Subscribe(&locker, &PresetLocker::HideAndDestroy);
    });
    // The Ref turns false once the locker is destroyed, so the last check can ask it without
    // touching a dead object.
    const Ref locker = Find<PresetLocker>();
    // With the time scale at 0 the animation can only go on if it runs on unscaled time.
    Time::SetScale(0);
    _player.Tap("Lock");
    EXPECT_FALSE(_player.CanPress("Lock"));
    _player.Wait(2.3f);
    // The bait has sunk by its own height of 60. The locker still exists after 2.3 seconds and is
    // gone 0.3 seconds later.
    EXPECT_EQ(locker->_bait->AnchoredPosition().y, -60);
    EXPECT_GT(locker->_lock->GetNode().LocalScale().x, 1.2f);
    _player.Wait(0.3f);
    EXPECT_FALSE(locker);
}

TEST_F(MenuParts, TheLogoSendsItsButtonsOutAndBackAndHidesTheOtherCategories) {
    Open([](UiBuilder host) {
        auto& categories = host.Add<CategoryManagement>();
        categories.TabGroup = host.Add<TabGroup>();
        categories._logoButton = host.Button("Logo", "").At(Align::Center, {-400, 0});
        for (const char* name : {"ButtonsContainer", "Other", "None"}) {
            categories._categories.push_back({.Name = name, .Container = host.GetNode().AddChild(name, {200, 90})});
        }
    });
    const Node& buttons = *_host->Find("ButtonsContainer");
    _player.Tap("Logo");
    _player.Wait(0.4f);
    // The container takes over the x of the logo, -400, and keeps its own y of 90. The category
    // named "None" is not hidden with the other one.
    EXPECT_EQ(buttons.LocalPosition(), Vec2(-400, 90));
    EXPECT_TRUE(buttons.IsActiveSelf());
    EXPECT_FALSE(_host->Find("Other")->IsActiveSelf());
    EXPECT_TRUE(_host->Find("None")->IsActiveSelf());

    // These presses come without a pause between them, while the container is moving. It still has
    // to end exactly at its first place, so an interrupted move must not be taken for the home
    // position.
    for (int press = 0; press < 3; ++press) {
        _player.Tap("Logo");
    }
    _player.Wait(0.4f);
    EXPECT_EQ(buttons.LocalPosition(), Vec2(200, 90));
}

TEST_F(MenuParts, TheGameWindowShowsOnePanelAtATime) {
    Open([](UiBuilder host) {
        const UiBuilder root = host.Child("GameUI").Width(300).Column();
        auto& window = root.Add<GameUI>();
        window.plonx = root.Button("Logo", "");
        window.timeScale = root.Button("Time", "");
        window.tools = root.Button("Tools", "");
        window.timeScaleUI = host.Child("TimePanel").Hidden();
        window.toolsMenu = host.Child("ToolsPanel").Hidden();
    });
    auto& window = Find<GameUI>();
    // The event is noted for both presses of the button, the one that opens the panel and the one
    // that closes it.
    Note(window.OnClickTimeScale, "time");
    _player.Tap("Tools");
    EXPECT_TRUE(window.toolsMenu->IsActiveSelf());
    _player.Tap("Time");
    EXPECT_FALSE(window.toolsMenu->IsActiveSelf());
    EXPECT_TRUE(window.timeScaleUI->IsActiveSelf());
    _player.Tap("Time");
    EXPECT_FALSE(window.timeScaleUI->IsActiveSelf());
    EXPECT_EQ(Heard(), (Lines{"time", "time"}));
}

TEST_F(MenuParts, AnIconPulsesOnlyWhileItsFlagIsSet) {
    Open([](UiBuilder host) {
        auto& pulse = host.Icon("gift").Add<RandomScaler>();
        // The pulse starts switched off, so the first pass also shows that a cleared flag leaves
        // it off.
        pulse.SetEnabled(false);
        host.Add<MainMenuPanel>()._animatedIcon = pulse;
    });
    for (const bool flag : {false, true, false, true}) {
        // The field is written directly, without a call that announces it, so the panel has to
        // look at the flag while frames run.
        Find<MainMenuPanel>()._hasAnimation = flag;
        _player.RunFrames(2);
        EXPECT_EQ(Find<RandomScaler>().IsEnabled(), flag);
    }
}

TEST_F(MenuParts, AScenarioTileShowsItsProgressAndReportsPresses) {
    Open([](UiBuilder host) {
        const UiBuilder cell = host.Button("Tile", "");
        auto& tile = cell.Add<ScenarioPanelButton>();
        tile.ScenarioType = ScenarioType::Cow;
        tile.button = cell;
        tile.finishedStateView = cell.Child("Finished").Hidden();
        tile.inProgressStateView = cell.Child("InProgress");
    });
    auto& tile = Find<ScenarioPanelButton>();
    // No callback has been set at this point. The press must do no harm and leave no line, so that
    // a single "Tile" is heard below.
    _player.Tap("Tile");
    // The two state views were built the other way round, so Init has to switch both of them.
    tile.Init(true, [this](ScenarioPanelButton& pressed) { _journal.push_back(pressed.GetNode().Name()); });
    _player.Tap("Tile");
    EXPECT_EQ(Heard(), Lines{"Tile"});
    EXPECT_TRUE(tile.finishedStateView->IsActiveSelf());
    EXPECT_FALSE(tile.inProgressStateView->IsActiveSelf());
}

}  // namespace

}  // namespace plonx
