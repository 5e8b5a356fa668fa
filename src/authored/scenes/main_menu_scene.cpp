/*
 * Builds the main menu from the back to the front: song and scenery, then a window host with the
 * menu screen, whose safe area holds the pickers, the store windows, the strip and the tickets. A
 * single WindowsFacade collects these windows in a fixed order and is shared by the screen, the
 * strip and the installers. The installers run near the end, once the facade is complete.
 */
#include "authored/scenes/main_menu_scene.h"

#include "authored/screens/ads/ads_hud.h"
#include "authored/screens/ads/ticket_screens.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/menu/account_windows.h"
#include "authored/screens/menu/location_picker.h"
#include "authored/screens/menu/menu_scenery.h"
#include "authored/screens/menu/menu_strip.h"
#include "authored/screens/menu/mod_picker.h"
#include "authored/screens/menu/mod_store_windows.h"
#include "authored/screens/menu/side_panel.h"
#include "authored/screens/rewards/daily_rewards.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/audio/audio_clip.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/ads/tickets/tickets_window.h"
#include "game/app/installers/daily_reward_installer.h"
#include "game/app/installers/windows_controller_installer.h"
#include "game/app/installers/windows_facade_installer.h"
#include "game/common/presentation/audio_controller.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/picker/pick_location_window_adaptor.h"
#include "game/hud/menu/picker/pick_mod_window.h"
#include "game/hud/menu/toggles/main_menu_toggles_base.h"
#include "game/hud/menu/windows/main_menu_screen.h"
#include "game/hud/menu/windows/main_window.h"
#include "game/hud/settings/settings.h"
#include "game/input_ui/sizing/safe_area.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/online/account/window/profile_window.h"
#include "game/online/publishing/window/publishing_page.h"
#include "game/online/store/downloaded_page.h"
#include "game/online/store/mod_store_window.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

namespace {

// The source and its controller share one node. The clip is assigned here, but playback is not
// started.
AudioController& AddSong(Scene& scene) {
    Node& song = scene.AddRoot("Song");
    auto& source = song.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("music/menu"));
    auto& controller = song.AddComponent<AudioController>();
    controller.AudioSource = source;
    return controller;
}

/// The mod store's windows, which the menu's toggles lead to only while there is a game server.
void AddStoreWindows(UiBuilder area, AudioController& song, WindowsFacade& facade) {
    // These append to the list, so they must run after the pickers have been assigned to it.
    facade._windows.emplace_back(BuildModStoreWindow(area, song));
    facade._windows.emplace_back(BuildDownloadedPage(area));
    facade._windows.emplace_back(BuildNoConnectionWindow(area));
    facade._windows.emplace_back(BuildPublishingWindow(area));
    facade._windows.emplace_back(BuildProfileWindow(area));
}

/// The player's tickets in the corner, and the window of the free ticket offer that they open.
void AddTickets(UiBuilder area, WindowsFacade& facade) {
    // The counter comes back as a component, so its node is wrapped in a new builder to place it.
    // Both offsets are negative because they are measured from the top right corner, inwards to
    // the left and down.
    UiBuilder(AddTicketCounter(area, true).GetNode()).At(Align::TopRight, {-theme::Margin, -theme::Margin});
    facade._windows.emplace_back(BuildTicketsWindow(area));
}

}  // namespace

// The container must already be able to resolve the SupremeWindowsController, since the stored
// interface scale is applied before anything is built.
void BuildMainMenuScene(Scene& scene) {
    Settings::ApplyStoredScale(scene.Services().Resolve<SupremeWindowsController>());
    AudioController& song = AddSong(scene);
    BuildMenuScenery(scene);

    // The scenario tiles follow the rotation while the menu is open.
    scene.AddRoot("ContentExpireTimer").AddComponent<ContentExpireTimer>();
    auto& facade = scene.AddRoot("WindowsFacade").AddComponent<WindowsFacade>();
    const UiBuilder host = widgets::WindowHost(scene.AddRoot("Windows"));
    const UiBuilder screen = widgets::AddWindow<MainMenuScreen>(host, "MainMenuScreen");
    screen.Get<MainMenuScreen>()._windowsFacade = facade;
    const UiBuilder area = screen.Child("SafeArea").Fill();
    // Keeps the menu's windows within the safe area. The reward scroller and the ad controller go
    // directly under the host instead and are not confined by it.
    area.Add<UIAreaSafer>();

    MainMenuPanelsControllers& sidePanel = BuildSidePanel(area);
    PickLocationWindow& picker = BuildLocationPicker(area);
    PickModWindow& modPicker = BuildModPicker(area);
    // This assignment replaces the whole list, so it has to come before any call that appends;
    // moved below AddStoreWindows, it would drop the five store windows.
    facade._windows = {picker, modPicker};
    AddStoreWindows(area, song, facade);
    RewardScroller& rewards = BuildRewardScroller(host);
    DailyRewardInstaller{._dailyRewardHolder = DailyRewardCalendar(), ._rewardScroller = &rewards}.Install(
        scene.Services());
    // The strip needs the facade and the reward scroller, so it is built after both, although it
    // comes first in the facade.
    MainWindow& strip = BuildMenuStrip(area, facade, rewards);
    BuildCommunityButton(area, strip);
    // Inserted at the front. The final order is strip, location picker, mod picker, the five store
    // windows, and then the tickets window that AddTickets appends, nine in all.
    facade._windows.emplace(facade._windows.begin(), strip);
    AddTickets(area, facade);

    auto& adaptor = area.Add<PickLocationWindowAdaptor>();
    adaptor._rectTransform = UiRect::Of(picker.GetNode());
    // The toggles are collected from the finished strip, so one added to it after this loop would
    // be unknown to the adaptor.
    for (auto* toggle : strip.GetNode().GetComponentsInChildren<MainMenuTogglesBase>()) {
        adaptor._toggles.emplace_back(toggle);
    }

    BuildAdAbsentController(host);
    // Takes the facade's address, after the last window has been added to it.
    WindowsControllerInstaller{host.Get<OnSceneWindowsController>(), &facade}.Install(scene.Services());
    WindowsFacadeInstaller{
        ._mainWindow = strip,
        ._pickLocationWindow = picker,
        ._mainMenuPanel = sidePanel,
        ._canvasRoot = host.Get<Canvas>(),
        ._confirmationPopup = ConfirmationPopupTemplate(),
        ._backImage = Sprite::Load("brand/app_icon"),
    }
        .Install(scene.Services());
}

}  // namespace plonx
