#include "game/locations/environment/environment_location_decals.h"

#include <algorithm>

namespace plonx {

void EnvironmentLocationDecals::ChangeActiveDecals(const std::shared_ptr<EnvironmentViewData>& environmentViewData) {
    if (_currentDecoration) {
        _currentDecoration->Destroy();
    }
    const auto entry = std::ranges::find(decalsViewData, environmentViewData, &DecalsViewData::EnvironmentViewData);
    _currentDecoration = entry == decalsViewData.end() ? nullptr : &Instantiate(entry->DecalPrefab, *decalsSpawnParent);
}

}  // namespace plonx
