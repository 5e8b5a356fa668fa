#pragma once

namespace plonx {

/// The windows of the main menu.
enum class WindowType {
    None = -1,
    MainWindow = 0,
    DeletePopUp = 1,
    OptionsPopUp = 2,
    PickLocation = 3,
    GameUI = 4,
    ModStore = 5,
    Publishing = 6,
    Authorisation = 7,
    Downloaded = 8,
    NotInternetConnection = 9,
    PickScenarioWindow = 11,
    SkipItPopup = 12,
};

}  // namespace plonx
