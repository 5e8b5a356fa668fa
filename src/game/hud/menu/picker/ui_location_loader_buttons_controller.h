#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/hud/menu/picker/ui_location_loader_button.h"

namespace engine {
class StackLayout;
}  // namespace engine

namespace plonx {

class ISceneSwitcher;
class LocationDataLibrary;
class ObjectLockService;
class PresetLocker;
class AbstractUnlockItemParamsData;
class PresetSaveFileRegister;
class SaveRegister;
template <class T>
class BaseSaveFileRegister;

/// The picker's strip of tiles. It loads what is pressed, and deletes a save after asking.
class ScenariosDataProvider;

class UILocationLoaderButtonsController final : public Component {
public:
    static constexpr const char* DeleteActiveSaveTitleText = "Delete save";
    static constexpr const char* DeleteActiveSaveInfoText = "Delete save {0} ?";

    /// The row that holds the tiles. At a local x of 0 it shows its start.
    Ref<StackLayout> ButtonsParent;
    /// Has a `UILocationLoaderButton` on its root.
    TemplatePtr ButtonPrefab;
    TemplatePtr ConfirmationPopupPrefab;
    /// Has a `PresetLocker` on its root: lies over a locked tile until its unlock.
    TemplatePtr LockOverlayPrefab;
    std::shared_ptr<const LocationDataLibrary> _locationDataLibrary;

    /// Raised when deleting a save has removed the last tile.
    Event<> OnSpawnedButtonsClear;

    const std::vector<Ref<UILocationLoaderButton>>& SpawnedButtons() const { return _spawnedButtons; }

    // Each of these replaces the whole strip.
    void ShowEmptyLocations();
    void ShowPresets();
    void ShowSavedLocations();
    void ClearButtons();

    /// Scrolls to where the location of this name would stand, whatever the strip shows. Ignores an unknown name.
    void ScrollTo(std::string_view id);
    void ScrollToStart() { SetHolderPosition(0); }
    void SetHolderPosition(float x);

    /// Refuses, with a log line, a save whose location is unknown.
    void OnLocationButtonClick(const LocationRequest& request);
    void OnLocationButtonCloseClick(const LocationRequest& request);
    Task<> DeleteSave(LocationRequest request);

private:
    void Construct(Container& container) override;
    void ShowSaves(BaseSaveFileRegister<SaveMeta>& saves, bool arePresets);
    UILocationLoaderButton& AddButton(LocationLoadParams request);
    /// Covers the tile with a lock whose press asks for the unlock that `makeRequest` describes.
    void AddLock(
        UILocationLoaderButton& tile,
        const std::function<std::shared_ptr<AbstractUnlockItemParamsData>(std::function<void()>)>& makeRequest);
    std::shared_ptr<LocationData> FindLocation(std::string_view locationId) const;

    ISceneSwitcher* _customSceneManager = nullptr;
    SaveRegister* _saveRegister = nullptr;
    PresetSaveFileRegister* _presetRegister = nullptr;
    /// Where a save of a scenario level finds its location.
    ScenariosDataProvider* _scenariosDataProvider = nullptr;
    ObjectLockService* _objectLockService = nullptr;
    std::vector<Ref<UILocationLoaderButton>> _spawnedButtons;
};

}  // namespace plonx
