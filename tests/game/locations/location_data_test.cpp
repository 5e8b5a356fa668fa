/*
 * Covers lookups in hand-built libraries of locations and scenarios, with no scene or game
 * running. One picks the start location, the others find scenarios by type, id or position.
 */
#include <gtest/gtest.h>

#include "game/locations/data/scenario_data_library.h"

namespace plonx {
namespace {

std::shared_ptr<ScenarioDataLibrary> Scenario(ScenarioType type, std::initializer_list<const char*> levelIds) {
    const auto library = std::make_shared<ScenarioDataLibrary>();
    library->ScenarioType = type;
    for (const char* id : levelIds) {
        const auto level = std::make_shared<ScenarioLocationDataContainer>();
        level->ScenarioData = std::make_shared<ScenarioLocationData>();
        level->ScenarioData->LocationId = id;
        library->DataContainers.push_back(level);
    }
    return library;
}

TEST(LocationDataLibrary, StartsInTheFirstLocationMarkedSo) {
    LocationDataLibrary library;
    for (int i = 0; i < 3; ++i) {
        library.DataContainers.push_back(std::make_shared<LocationDataContainer>(std::make_shared<LocationData>()));
    }
    EXPECT_EQ(library.DefaultStartLocation(), nullptr);

    // Two are marked, so the answer shows that the lower index, 1, wins.
    library.DataContainers[1]->Data->IsLoadingByDefault = true;
    library.DataContainers[2]->Data->IsLoadingByDefault = true;
    EXPECT_EQ(library.DefaultStartLocation(), library.LocationDataList()[1]->LocationData());
}

TEST(ScenarioDataLibraries, TheEarlierLibraryWinsAndWhatIsMissingIsReported) {
    using enum ScenarioType;
    const auto cows = Scenario(Cow, {"a", "shared"});
    // The empty Slingshot library hides the fuller one behind it from lookups by type, so "late"
    // is not found and the size is 0. The lookup by id alone goes on past the empty library and
    // finds "late" at index 1 of the third, while "shared" is already met in the first.
    const ScenarioDataLibraries all{{cows, Scenario(Slingshot, {}), Scenario(Slingshot, {"shared", "late"})}};

    EXPECT_EQ(all.GetScenarioData(Cow, "shared"), cows->DataContainers[1]->ScenarioData);
    EXPECT_EQ(all.GetScenarioData(Slingshot, "late"), nullptr);
    EXPECT_EQ(all.GetFirstScenarioData(Cow), cows->DataContainers[0]->ScenarioData);
    EXPECT_EQ(all.GetFirstScenarioData(Slingshot), nullptr);
    EXPECT_EQ(all.GetScenarioLibrarySize(Slingshot), 0);
    EXPECT_EQ(all.GetScenarioLibrarySize(None), -1);
    EXPECT_EQ(all.GetScenarioIndexInLibrary("shared"), std::pair(Cow, 1));
    EXPECT_EQ(all.GetScenarioIndexInLibrary("late"), std::pair(Slingshot, 1));
    EXPECT_EQ(all.GetScenarioIndexInLibrary("unknown"), std::pair(None, -1));
}

}  // namespace
}  // namespace plonx
