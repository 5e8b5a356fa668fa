#include "game/app/deeplinks/deeplink_command_executor.h"

#include "game/app/scenes/custom_scene_manager.h"
#include "game/online/account/authorisation_service.h"

namespace plonx {

namespace {

WindowDataPtr OpeningOn(const std::string& id) {
    auto data = std::make_shared<WindowData>();
    data->OpenIdElement = id;
    return data;
}

}  // namespace

DeeplinkCommandExecutor::DeeplinkCommandExecutor(const DeeplinkCommand& command, IWindowsFacade& windowsFacade,
                                                 IMainWindow& mainWindow, AuthorisationService& authorisationService) {
    switch (command.DeeplinkType) {
        case DeeplinkType::Screen:
            mainWindow.Collapse();
            windowsFacade.ChangeWindow(command.WindowType, nullptr);
            break;
        case DeeplinkType::Preset:
            windowsFacade.ChangeWindow(WindowType::PickLocation, OpeningOn(command.PresetId));
            break;
        case DeeplinkType::Bundle:
            Log::Warning("The link leads to the mod store, and this version has none");
            break;
        case DeeplinkType::Authorization:
            authorisationService.AuthorizeFromCode(command.PresetId, command.State);
            break;
        case DeeplinkType::Empty:
            break;
    }
}

DeeplinkCommandExecutor::Factory::Factory(CustomSceneManager& sceneManager, IWindowsFacade& windowsFacade,
                                          IMainWindow& mainWindow, AuthorisationService& authorisationService)
    : _windowsFacade(windowsFacade), _mainWindow(mainWindow), _authorisationService(authorisationService) {
    sceneManager.SetFactory(*this);
}

}  // namespace plonx
