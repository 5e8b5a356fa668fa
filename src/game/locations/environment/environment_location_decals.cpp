/*
 * Swaps the decoration that belongs to a ground look, and carries the decals on the location's
 * surfaces into and out of saves. Saved entries and surfaces are paired by Id, so their order may
 * differ. Awake initialises just the surfaces that have no model yet, so decals loaded before it
 * runs are kept.
 */
#include "game/locations/environment/environment_location_decals.h"

#include <algorithm>

#include "game/objects/decals/object_decals_controller.h"

namespace plonx {

void EnvironmentLocationDecals::ChangeActiveDecals(const std::shared_ptr<EnvironmentViewData>& environmentViewData) {
    if (_currentDecoration) {
        _currentDecoration->Destroy();
    }
    // Looks are compared by pointer, so an equal look in another object does not match. A look
    // without an entry leaves the location with no decoration.
    const auto entry = std::ranges::find(decalsViewData, environmentViewData, &DecalsViewData::EnvironmentViewData);
    _currentDecoration = entry == decalsViewData.end() ? nullptr : &Instantiate(entry->DecalPrefab, *decalsSpawnParent);
}

std::vector<DecalsDataForSaving> EnvironmentLocationDecals::CreateDataForSave() const {
    std::vector<DecalsDataForSaving> saved;
    for (const SettingsDataForSabing& surface : DataForSaving) {
        // Each surface must have its runtime model by now, since it is dereferenced here.
        saved.push_back({surface.ObjectDecalsController->RuntimeModel()->DecalsData, surface.Id});
    }
    return saved;
}

void EnvironmentLocationDecals::LoadDecals(const std::vector<DecalsDataForSaving>& savedDecalsData) {
    for (const SettingsDataForSabing& surface : DataForSaving) {
        const auto saved = std::ranges::find(savedDecalsData, surface.Id, &DecalsDataForSaving::Id);
        // A surface without a saved entry keeps what it has, and a saved entry without a surface
        // is passed over.
        if (saved != savedDecalsData.end()) {
            const auto model = std::make_shared<DecalsRuntimeModel>();
            model->DecalsData = saved->DecalsData;
            surface.ObjectDecalsController->Initialize(nullptr, model);
        }
    }
}

void EnvironmentLocationDecals::Awake() {
    for (const SettingsDataForSabing& surface : DataForSaving) {
        if (!surface.ObjectDecalsController->RuntimeModel()) {
            surface.ObjectDecalsController->Initialize(nullptr, nullptr);
        }
    }
}

}  // namespace plonx
