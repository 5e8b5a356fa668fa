/*
 * Fills the picker with a tile for each location, preset or save, and acts on their presses. Each
 * list is built by clearing the old one, adding tiles through AddButton and laying locks over
 * items not yet unlocked. A press on a tile loads its request through the scene switcher; its
 * close button leads through a confirmation to DeleteSave, which finds the tile again by that
 * request. The request pointer is therefore the tile's identity, and _spawnedButtons must match
 * the tiles on show.
 */
#include "game/hud/menu/picker/ui_location_loader_buttons_controller.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/common/consts.h"
#include "game/common/scene_switcher.h"
#include "game/hud/menu/picker/preset_locker.h"
#include "game/locations/data/location_data_library.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/load_error_notice.h"
#include "game/saves/registers/preset_save_file_register.h"
#include "game/saves/registers/save_register.h"
#include "game/scenarios/data/scenarios_data_provider.h"

namespace plonx {

void UILocationLoaderButtonsController::ShowEmptyLocations() {
    ClearButtons();
    for (const auto& entry : _locationDataLibrary->DataContainers) {
        UILocationLoaderButton& tile = AddButton({.LocationData = entry->Data});
        // Without a lock service every location counts as unlocked.
        if (_objectLockService && entry->Data && !_objectLockService->IsItemUnlocked(*entry->Data)) {
            AddLock(tile, [location = entry->Data](std::function<void()> unlocked) {
                return std::make_shared<UnlockLocationParamsData>(location, std::move(unlocked));
            });
        }
    }
}

void UILocationLoaderButtonsController::ShowPresets() {
    ShowSaves(*_presetRegister, true);
}

void UILocationLoaderButtonsController::ShowSavedLocations() {
    ShowSaves(*_saveRegister, false);
}

void UILocationLoaderButtonsController::ClearButtons() {
    // The nodes are destroyed while the list still refers to them. OnSpawnedButtonsClear is not
    // fired, as a rebuild is no sign that the saves have run out.
    for (const auto& button : _spawnedButtons) {
        button->GetNode().Destroy();
    }
    _spawnedButtons.clear();
}

void UILocationLoaderButtonsController::ScrollTo(std::string_view id) {
    const auto& entries = _locationDataLibrary->DataContainers;
    // Matches the location's Name, not its LocationId, and counts on tiles standing in library
    // order, as ShowEmptyLocations lays them.
    const auto match = std::ranges::find_if(entries, [id](const auto& entry) { return entry->Data->Name == id; });
    if (match != entries.end()) {
        const float pitch = ButtonsParent->Spacing + UiRect::Of(ButtonPrefab->Prototype()).Width();
        // With tiles 300 wide and a spacing of 20, the third entry has index 2 and puts the holder
        // at x = -640. An unknown id leaves it where it was.
        SetHolderPosition(-static_cast<float>(match - entries.begin()) * pitch);
    }
}

void UILocationLoaderButtonsController::SetHolderPosition(float x) {
    Node& holder = ButtonsParent->GetNode();
    holder.SetLocalPosition({x, holder.LocalPosition().y});
}

void UILocationLoaderButtonsController::OnLocationButtonClick(const LocationRequest& request) {
    // A save whose location was not found still gets a tile, so that it can be seen and deleted;
    // the lack is reported only when it is pressed.
    if (!request->LocationData) {
        Log::Error("The save '{}' cannot be opened: there is no location '{}'", request->SaveMeta->Name,
                   request->SaveMeta->LocationId);
        LoadErrorNotice::Show(ConfirmationPopupPrefab, GetNode(), "The save is of a location that this game lacks");
        return;
    }
    _customSceneManager->LoadLocationScene(*request);
}

void UILocationLoaderButtonsController::OnLocationButtonCloseClick(const LocationRequest& request) {
    if (!request->SaveMeta) {
        return;
    }
    using Buttons = Consts::ConfirmationPopupButton;
    // The request is captured by value, so it is still there when the player answers, even if the
    // list has been rebuilt meanwhile.
    const auto confirm = [self = Ref(this), request] { self->DeleteSave(request); };
    ConfirmationPopup::Open(ConfirmationPopupPrefab, GetNode())
        .Initialize(DeleteActiveSaveTitleText, fmt::format(DeleteActiveSaveInfoText, request->SaveMeta->Name),
                    ConfirmationPopupButtonData(Buttons::RevertText, nullptr, Buttons::RevertColor),
                    ConfirmationPopupButtonData(Buttons::ConfirmText, confirm, Buttons::ConfirmColor));
}

// The request is taken by value because a reference could dangle once the coroutine is suspended.
Task<> UILocationLoaderButtonsController::DeleteSave(LocationRequest request) {
    try {
        co_await _saveRegister->DeleteSaveFile(request->SaveMeta);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // The tile stays when the deletion fails, as its save may still exist.
        co_return;
    }
    // Searched only after the wait, since the list may have changed during it. Rebuilt tiles carry
    // new requests, so an old one then matches nothing and no wrong tile is removed.
    const auto tile = std::ranges::find(_spawnedButtons, request, [](const auto& b) { return b->InitParams(); });
    if (tile == _spawnedButtons.end()) {
        co_return;
    }
    (*tile)->GetNode().Destroy();
    _spawnedButtons.erase(tile);
    if (_spawnedButtons.empty()) {
        OnSpawnedButtonsClear.Fire();
    }
}

void UILocationLoaderButtonsController::Construct(Container& container) {
    container.Fill(_saveRegister, _presetRegister);
    _customSceneManager = &container.Resolve<ISceneSwitcher>();
    // These two may be absent: FindLocation then searches the library alone, and no tile gets a
    // lock.
    _scenariosDataProvider = container.TryResolve<ScenariosDataProvider>();
    _objectLockService = container.TryResolve<ObjectLockService>();
}

void UILocationLoaderButtonsController::ShowSaves(BaseSaveFileRegister<SaveMeta>& saves, bool arePresets) {
    ClearButtons();
    for (const auto& meta : saves.MetaDataList()) {
        // The request keeps a bare pointer to the register, which must outlive the tiles and any
        // load begun from them.
        UILocationLoaderButton& tile = AddButton({.LocationData = FindLocation(meta->LocationId),
                                                  .SaveMeta = meta,
                                                  .SaveDataProvider = &saves,
                                                  .IsPreset = arePresets,
                                                  .ApplySaveMeta = true});
        // Stays null for a player's own saves, so they are never locked.
        const std::shared_ptr<PresetData> preset = arePresets ? _presetRegister->GetPresetId(*meta) : nullptr;
        if (_objectLockService && preset && !_objectLockService->IsItemUnlocked(*preset)) {
            AddLock(tile, [preset, meta](std::function<void()> unlocked) {
                return std::make_shared<UnlockPresetParamsData>(preset, *meta, std::move(unlocked));
            });
        }
    }
}

void UILocationLoaderButtonsController::AddLock(
    UILocationLoaderButton& tile,
    const std::function<std::shared_ptr<AbstractUnlockItemParamsData>(std::function<void()>)>& makeRequest) {
    if (!LockOverlayPrefab) {
        return;
    }
    auto& locker = Instantiate(LockOverlayPrefab, tile.GetNode()).RequireComponent<PresetLocker>();
    locker.GetNode().SetLocalPosition({0, 0});
    // The lock service lives on, so the callback holds the overlay by a reference that knows when it has gone.
    const std::shared_ptr<AbstractUnlockItemParamsData> request = makeRequest([overlay = Ref(&locker)] {
        if (overlay) {
            overlay->HideAndDestroy();
        }
    });
    // The unlock request is made once for each overlay, so repeated presses pass the same one to
    // the service.
    locker.OnClick().Subscribe(this, [this, request] {
        if (_objectLockService) {
            _objectLockService->UnlockItemPackWithAds(request, ItemLockType::RewardedVideoLock);
        }
    });
}

UILocationLoaderButton& UILocationLoaderButtonsController::AddButton(LocationLoadParams request) {
    auto& button = Instantiate(ButtonPrefab, ButtonsParent->GetNode()).RequireComponent<UILocationLoaderButton>();
    // Each tile gets a request object of its own, so two tiles with equal contents can still be
    // told apart.
    button.Initialize(std::make_shared<LocationLoadParams>(std::move(request)));
    button.OnButtonClickEvent.Subscribe(this, &UILocationLoaderButtonsController::OnLocationButtonClick);
    button.OnCloseButtonClickEvent.Subscribe(this, &UILocationLoaderButtonsController::OnLocationButtonCloseClick);
    _spawnedButtons.emplace_back(button);
    // The reference outlasts any growth of the list, which holds references to the tiles and not
    // the tiles themselves.
    return button;
}

std::shared_ptr<LocationData> UILocationLoaderButtonsController::FindLocation(std::string_view locationId) const {
    // The library is searched before the scenario levels, so its entry wins if both have the id.
    // Null is a valid answer, which OnLocationButtonClick handles.
    for (const auto& entry : _locationDataLibrary->DataContainers) {
        if (entry->Data && entry->Data->LocationId == locationId) {
            return entry->Data;
        }
    }
    if (_scenariosDataProvider) {
        for (const ScenarioData& level : _scenariosDataProvider->GetAllScenarioLocations()) {
            if (level.ScenarioLocationData && level.ScenarioLocationData->LocationId == locationId) {
                return level.ScenarioLocationData;
            }
        }
    }
    return nullptr;
}

}  // namespace plonx
