/*
 * Finds scenario levels by type and location id, with linear searches in list order.
 * ScenarioDataLibraries first picks a library, by its type or by trying each in turn, and leaves
 * the search for the level to that library's IndexOf. A miss comes back as null or -1 and not as
 * an exception, so callers must check.
 */
#include "game/locations/data/scenario_data_library.h"

#include <algorithm>

namespace plonx {

int ScenarioDataLibrary::IndexOf(std::string_view scenarioId) const {
    const auto level = std::ranges::find_if(DataContainers, [scenarioId](const auto& container) {
        return container->ScenarioData->LocationId == scenarioId;
    });
    return level == DataContainers.end() ? -1 : static_cast<int>(level - DataContainers.begin());
}

std::shared_ptr<ScenarioLocationData> ScenarioDataLibraries::GetScenarioData(ScenarioType scenarioType,
                                                                             std::string_view scenarioId) const {
    const ScenarioDataLibrary* library = FindLibrary(scenarioType);
    // A missing library and an unknown id both end as -1, so the one test below covers both and
    // keeps a null library from being used.
    const int index = library ? library->IndexOf(scenarioId) : -1;
    return index < 0 ? nullptr : library->DataContainers[index]->ScenarioData;
}

std::shared_ptr<ScenarioLocationData> ScenarioDataLibraries::GetFirstScenarioData(ScenarioType scenarioType) const {
    const ScenarioDataLibrary* library = FindLibrary(scenarioType);
    return library && !library->DataContainers.empty() ? library->DataContainers.front()->ScenarioData : nullptr;
}

int ScenarioDataLibraries::GetScenarioLibrarySize(ScenarioType scenarioType) const {
    const ScenarioDataLibrary* library = FindLibrary(scenarioType);
    // A library that exists but has no levels gives 0, which differs from the -1 for none.
    return library ? static_cast<int>(library->DataContainers.size()) : -1;
}

std::pair<ScenarioType, int> ScenarioDataLibraries::GetScenarioIndexInLibrary(std::string_view scenarioId) const {
    for (const auto& library : ScenarioDataLibs) {
        if (const int index = library->IndexOf(scenarioId); index >= 0) {
            // The index counts within this library. An id that occurs in several libraries is
            // reported for the first of them.
            return {library->ScenarioType, index};
        }
    }
    return {ScenarioType::None, -1};
}

const ScenarioDataLibrary* ScenarioDataLibraries::FindLibrary(ScenarioType scenarioType) const {
    const auto library = std::ranges::find(ScenarioDataLibs, scenarioType, &ScenarioDataLibrary::ScenarioType);
    return library == ScenarioDataLibs.end() ? nullptr : library->get();
}

}  // namespace plonx
