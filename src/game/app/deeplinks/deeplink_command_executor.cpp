/*
 * Translates a command into one window change, done entirely in the constructor, so the finished
 * object keeps nothing. The type selects the window, and the command's identifier travels in the
 * window's data. The factory supplies the facade and the main window, so its caller needs only the
 * command.
 */
#include "game/app/deeplinks/deeplink_command_executor.h"

#include "game/app/scenes/custom_scene_manager.h"
#include "game/online/account/window/profile_window.h"

namespace plonx {

namespace {

// Data that carries nothing but the element to open on, enough for a window that needs no fields
// of its own.
WindowDataPtr OpeningOn(const std::string& id) {
    auto data = std::make_shared<WindowData>();
    data->OpenIdElement = id;
    return data;
}

}  // namespace

DeeplinkCommandExecutor::DeeplinkCommandExecutor(const DeeplinkCommand& command, IWindowsFacade& windowsFacade,
                                                 IMainWindow& mainWindow) {
    switch (command.DeeplinkType) {
        case DeeplinkType::Screen:
            // Collapsed before the change, so the main window is already out of the way when the
            // requested one opens.
            mainWindow.Collapse();
            windowsFacade.ChangeWindow(command.WindowType, nullptr);
            break;
        case DeeplinkType::Preset:
            windowsFacade.ChangeWindow(WindowType::PickLocation, OpeningOn(command.PresetId));
            break;
        case DeeplinkType::Bundle: {
            // The strip's labels would lie over the store.
            mainWindow.Collapse();
            auto data = std::make_shared<ModStoreWindowData>();
            // The page is set along with the identifier, so the store is asked for its mod view
            // and for the bundle to show there.
            data->ModStorePage = ModStorePage::ModeView;
            data->OpenIdElement = command.BundleId;
            windowsFacade.ChangeWindow(WindowType::ModStore, data);
            break;
        }
        case DeeplinkType::Authorization: {
            // The profile window goes on with the login, once it has checked the link's state.
            auto data = std::make_shared<AuthorisationWindowData>();
            // For this type PresetId holds the login code, and it goes into the same field that
            // carries a preset or bundle identifier elsewhere.
            data->OpenIdElement = command.PresetId;
            data->State = command.State;
            windowsFacade.ChangeWindow(WindowType::Authorisation, data);
            break;
        }
        // A link without a known key leaves the type at Empty, and nothing opens.
        case DeeplinkType::Empty:
            break;
    }
}

DeeplinkCommandExecutor::Factory::Factory(CustomSceneManager& sceneManager, IWindowsFacade& windowsFacade,
                                          IMainWindow& mainWindow)
    : _windowsFacade(windowsFacade), _mainWindow(mainWindow) {
    // The scene manager receives this very object by reference, not a copy.
    sceneManager.SetFactory(*this);
}

}  // namespace plonx
