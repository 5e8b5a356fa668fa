/*
 * Tracks which advertisement-locked items are open and keeps that record in the preferences. Awake
 * indexes the packs by item id, loads the stored record, adds the older flags where the subclass
 * asks for them, and derives the locked ids from what remains. Unlock calls then move ids from the
 * locked set to the opened one and save. Three members change together: _savableData.OpenedIds
 * keeps the order, _openedIdsSet guards against duplicates, and _lockedObjectsIdsSet answers
 * queries.
 */
#include "game/ads/packs/ads_locked_objects_pack_manager.h"

#include "engine/storage/json.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/saves/format/json_constants.h"

namespace plonx {

void AbstractAdsLockedObjectsPackManager::Awake() {
    // Entries of _packContainers must not be null, as each is dereferenced at once; null items
    // within a pack are skipped.
    for (const PackContainerPtr& pack : _packContainers) {
        pack->Initialize();
        // An id keeps the first pack that lists it.
        for (const ObjectDataContainerPtr& item : pack->Items) {
            if (item && item->ObjectData) {
                _allObjectsPacksForAds.try_emplace(item->ObjectData->Id, pack);
            }
        }
        for (const PresetDataContainer& preset : pack->Presets) {
            if (preset.PresetData) {
                _allPresetPacksForAds.try_emplace(preset.PresetData->Name, pack);
            }
        }
        for (const std::shared_ptr<ParallaxData>& background : pack->Backgrounds) {
            if (background) {
                _allParallaxPacksForAds.try_emplace(background->ID, pack);
            }
        }
        for (const std::shared_ptr<LocationDataContainer>& location : pack->Locations) {
            if (location && location->Data) {
                _allLocationPacksForAds.try_emplace(location->Data->LocationId, pack);
            }
        }
    }
    LoadSavableData();
    if (TryLoadLegacy()) {
        ApplyLegacyData();
    }
    // Must follow both loading steps, since locked means listed but not opened. With a, b and c
    // listed and b and z opened, a and c become locked, while z stays in the record although no
    // pack lists it.
    for (const PackMap* packs :
         {&_allObjectsPacksForAds, &_allPresetPacksForAds, &_allParallaxPacksForAds, &_allLocationPacksForAds}) {
        for (const auto& [id, pack] : *packs) {
            if (!_openedIdsSet.contains(id)) {
                _lockedObjectsIdsSet.insert(id);
            }
        }
    }
}

bool AbstractAdsLockedObjectsPackManager::IsItemUnlocked(std::string_view id) const {
    // Answered by absence, so before Awake has filled the set every id reads as unlocked.
    return !_lockedObjectsIdsSet.contains(id);
}

void AbstractAdsLockedObjectsPackManager::UnlockItem(const std::string& id) {
    // The set's insert doubles as the duplicate test: a second call with the same id returns here,
    // and OpenedIds keeps one entry.
    if (!_openedIdsSet.insert(id).second) {
        return;
    }
    _savableData.OpenedIds.push_back(id);
    if (const auto locked = _lockedObjectsIdsSet.find(id); locked != _lockedObjectsIdsSet.end()) {
        _lockedObjectsIdsSet.erase(locked);
    }
}

std::vector<std::shared_ptr<ObjectData>> AbstractAdsLockedObjectsPackManager::UnlockObjectPack(
    std::span<const std::shared_ptr<ObjectData>> objects) {
    std::vector<std::shared_ptr<ObjectData>> opened;
    for (const std::shared_ptr<ObjectData>& object : objects) {
        if (!object) {
            continue;
        }
        // The test has to precede UnlockItem, which would make every object look open already. For
        // a, b, a with b open beforehand, the result holds a once.
        if (!IsItemUnlocked(object->Id)) {
            opened.push_back(object);
        }
        UnlockItem(object->Id);
    }
    // Handlers run before the record is written, but already see the objects as unlocked.
    OnObjectsUnlocked.Fire(opened);
    SaveSavableData();
    return opened;
}

void AbstractAdsLockedObjectsPackManager::UnlockParallaxPack(
    std::span<const std::shared_ptr<ParallaxData>> backgrounds) {
    for (const std::shared_ptr<ParallaxData>& background : backgrounds) {
        if (background) {
            UnlockItem(background->ID);
        }
    }
    // One save covers the whole list. Unlike UnlockObjectPack, the calls for backgrounds, presets
    // and locations raise no event.
    SaveSavableData();
}

void AbstractAdsLockedObjectsPackManager::UnlockPresets(std::span<const std::string> names) {
    for (const std::string& name : names) {
        UnlockItem(name);
    }
    SaveSavableData();
}

void AbstractAdsLockedObjectsPackManager::UnlockLocationPack(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        UnlockItem(id);
    }
    SaveSavableData();
}

void AbstractAdsLockedObjectsPackManager::UnlockFullPack(const PackContainer& pack) {
    UnlockParallaxPack(pack.Backgrounds);
    std::vector<std::shared_ptr<ObjectData>> objects;
    for (const ObjectDataContainerPtr& item : pack.Items) {
        if (item && item->ObjectData) {
            objects.push_back(item->ObjectData);
        }
    }
    // Handlers of the event raised here run after the pack's backgrounds are opened but before its
    // presets and locations are.
    UnlockObjectPack(objects);
    std::vector<std::string> presets;
    for (const PresetDataContainer& preset : pack.Presets) {
        if (preset.PresetData) {
            presets.push_back(preset.PresetData->Name);
        }
    }
    UnlockPresets(presets);
    std::vector<std::string> locations;
    for (const std::shared_ptr<LocationDataContainer>& location : pack.Locations) {
        if (location && location->Data) {
            locations.push_back(location->Data->LocationId);
        }
    }
    UnlockLocationPack(locations);
}

PackContainerPtr AbstractAdsLockedObjectsPackManager::ActiveIn(const PackMap& packs, std::string_view id) {
    const auto found = packs.find(id);
    // Null stands both for an id that no pack lists and for a pack outside its dates; callers
    // cannot tell the two apart.
    return found != packs.end() && found->second->IsTimeInRange() ? found->second : nullptr;
}

PackContainerPtr AbstractAdsLockedObjectsPackManager::GetActivePack(const ObjectData& object) const {
    return ActiveIn(_allObjectsPacksForAds, object.Id);
}

PackContainerPtr AbstractAdsLockedObjectsPackManager::GetActivePack(const ParallaxData& background) const {
    return ActiveIn(_allParallaxPacksForAds, background.ID);
}

PackContainerPtr AbstractAdsLockedObjectsPackManager::GetPresetActivePack(std::string_view name) const {
    return ActiveIn(_allPresetPacksForAds, name);
}

PackContainerPtr AbstractAdsLockedObjectsPackManager::GetLocationActivePack(std::string_view id) const {
    return ActiveIn(_allLocationPacksForAds, id);
}

void AbstractAdsLockedObjectsPackManager::LoadSavableData() {
    // Clearing first means that a missing or unreadable preference leaves an empty record, not the
    // previous one.
    _savableData = {};
    _openedIdsSet.clear();
    const std::string text = PlayerPrefsExtensions::GetString(DataSaveKey());
    if (text.empty()) {
        return;
    }
    ObjectsPacksSavableData stored;
    try {
        // Parsing into a separate value keeps a half-read record out of _savableData if FromJson
        // throws.
        stored = FromJson<ObjectsPacksSavableData>(text, JsonConstants::DefaultSettings);
    } catch (const JsonError& error) {
        Log::Warning("The preference '{}' is not a record of opened items, so none count as opened: {}", DataSaveKey(),
                     error.what());
        return;
    }
    for (std::string& id : stored.OpenedIds) {
        // Repeated ids in the stored text are dropped at their second appearance: a, b, a loads as
        // a, b. The set takes a copy, so the string can still be moved afterwards.
        if (_openedIdsSet.insert(id).second) {
            _savableData.OpenedIds.push_back(std::move(id));
        }
    }
}

void AbstractAdsLockedObjectsPackManager::OpenLegacy(const PackMap& packs, std::string_view prefix) {
    for (const auto& [id, pack] : packs) {
        // The flag is tested first because the insert has an effect: in the other order every
        // listed id would be marked as opened. For an id x and the prefix "preset_", the flag read
        // is "preset_x".
        if (PlayerPrefsExtensions::GetBool(std::string(prefix) + id) && _openedIdsSet.insert(id).second) {
            _savableData.OpenedIds.push_back(id);
        }
    }
}

void AbstractAdsLockedObjectsPackManager::ApplyLegacyData() {
    if (Preferences::GetInt(LegacyDataLoadedKey) > 0) {
        return;
    }
    // Ids already loaded from the stored record are not added again, because OpenLegacy checks the
    // same set.
    OpenLegacy(_allObjectsPacksForAds, "");
    OpenLegacy(_allPresetPacksForAds, LegacyPresetKey);
    OpenLegacy(_allParallaxPacksForAds, LegacyParallaxKey);
    OpenLegacy(_allLocationPacksForAds, LegacyLocationKey);
    SaveSavableData();
}

void AbstractAdsLockedObjectsPackManager::SaveSavableData() {
    // Writes the whole record each time, replacing the text stored under the subclass's key.
    PlayerPrefsExtensions::SetString(DataSaveKey(), ToJson(_savableData, JsonConstants::DefaultSettings));
}

}  // namespace plonx
