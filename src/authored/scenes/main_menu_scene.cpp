#include "authored/scenes/main_menu_scene.h"

#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/menu/location_picker.h"
#include "authored/screens/menu/menu_scenery.h"
#include "authored/screens/menu/menu_strip.h"
#include "authored/screens/menu/mod_picker.h"
#include "authored/screens/menu/side_panel.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/audio/audio_clip.h"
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
#include "game/scenarios/rotation/scenario_rotation_manager.h"

namespace plonx {

namespace {

void AddSong(Scene& scene) {
    Node& song = scene.AddRoot("Song");
    auto& source = song.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("music/menu"));
    song.AddComponent<AudioController>().AudioSource = source;
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    Settings::ApplyStoredScale(scene.Services().Resolve<SupremeWindowsController>());
    AddSong(scene);
    BuildMenuScenery(scene);

    // The scenario tiles follow the rotation while the menu is open.
    scene.AddRoot("ContentExpireTimer").AddComponent<ContentExpireTimer>();
    auto& facade = scene.AddRoot("WindowsFacade").AddComponent<WindowsFacade>();
    const UiBuilder host = widgets::WindowHost(scene.AddRoot("Windows"));
    const UiBuilder screen = widgets::AddWindow<MainMenuScreen>(host, "MainMenuScreen");
    screen.Get<MainMenuScreen>()._windowsFacade = facade;
    const UiBuilder area = screen.Child("SafeArea").Fill();
    area.Add<UIAreaSafer>();

    MainMenuPanelsControllers& sidePanel = BuildSidePanel(area);
    PickLocationWindow& picker = BuildLocationPicker(area);
    PickModWindow& modPicker = BuildModPicker(area);
    MainWindow& strip = BuildMenuStrip(area, facade);
    BuildCommunityButton(area, strip);
    facade._windows = {strip, picker, modPicker};

    auto& adaptor = area.Add<PickLocationWindowAdaptor>();
    adaptor._rectTransform = UiRect::Of(picker.GetNode());
    for (auto* toggle : strip.GetNode().GetComponentsInChildren<MainMenuTogglesBase>()) {
        adaptor._toggles.emplace_back(toggle);
    }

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
