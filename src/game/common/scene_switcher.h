#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

enum class WindowType;
struct LocationLoadParams;
class LocationData;
class SaveData;

/// What the rest of the game may ask of the scene manager: to open a location, to leave it for the main menu, or to
/// start over.
class ISceneSwitcher {
public:
    virtual ~ISceneSwitcher() = default;

    /// True from the start until the first swap ends, during every swap, and while a link waits for the main menu.
    virtual bool IsLoading() const = 0;
    /// Whether the last finished swap led to the main menu.
    virtual bool IsMainMenu() const = 0;
    virtual Task<> LoadLocationScene(LocationLoadParams locationLoadParams) = 0;
    /// Opens the location paused, and places the construction's objects in it.
    virtual Task<> LoadLocationScene(std::shared_ptr<LocationData> locationData, std::shared_ptr<SaveData> mod) = 0;
    /// Opens the main menu on the given window, or on its first one for `WindowType::None`.
    virtual Task<> ExitToMainMenu(WindowType targetWindowType) = 0;
    /// Starts over from the boot scene, as at the start of the run. Nothing while a swap runs.
    virtual Task<> RestartFromBootScene() = 0;
};

}  // namespace plonx
