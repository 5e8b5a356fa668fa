#include "authored/scenarios/scenario_packs.h"

#include "game/locations/data/scenario_data_library.h"

namespace plonx {
namespace {

std::shared_ptr<ScenarioLocationDataContainer> Level(std::string id, std::string name) {
    auto level = std::make_shared<ScenarioLocationData>();
    level->LocationId = std::move(id);
    level->ScenarioName = std::move(name);
    auto container = std::make_shared<ScenarioLocationDataContainer>();
    container->ScenarioData = std::move(level);
    return container;
}

std::shared_ptr<ScenarioDataLibrary> Library(ScenarioType type,
                                             std::vector<std::shared_ptr<ScenarioLocationDataContainer>> levels) {
    auto library = std::make_shared<ScenarioDataLibrary>();
    library->ScenarioType = type;
    library->SkipItPrizeForComplete = 15;
    library->DataContainers = std::move(levels);
    return library;
}

ScenarioPackHolder Pack(std::shared_ptr<ScenarioDataLibrary> library, std::string firstSlot, std::string secondSlot) {
    ScenarioPackHolder holder;
    holder.Pack._startTimeSeconds = "\"2025-12-01T00:00:00+00:00\"";
    // Two turns over one library, so that a finished kind comes back within two days.
    holder.Pack._scenarioTimeSlots = {
        {.Id = std::move(firstSlot), .DurationHours = 48, .ScenarioDataLibraries = library},
        {.Id = std::move(secondSlot), .DurationHours = 48, .ScenarioDataLibraries = library},
    };
    return holder;
}

}  // namespace

std::vector<ScenarioPackHolder> ScenarioPacks() {
    const auto cow = Library(ScenarioType::Cow, {
                                                    Level("cow-meadow", "First Grazing"),
                                                    Level("cow-hills", "Over the Hills"),
                                                    Level("cow-farm", "Night at the Farm"),
                                                });
    const auto slingshot = Library(ScenarioType::Slingshot, {
                                                                Level("slingshot-yard", "Back Yard"),
                                                                Level("slingshot-towers", "Crate Towers"),
                                                                Level("slingshot-hoop", "Long Shot"),
                                                            });
    return {
        Pack(cow, "6f0c2a1e-4b7d-4c39-9d2e-1a5f3b8c7e01", "a3d94b52-0e6f-4f8a-8b1c-2c7e5d9f4a12"),
        Pack(slingshot, "c81e7f3a-5d2b-4a6c-9e0f-3b4a6d8c2f23", "e5b2a9c4-7f1d-4e3b-a6c8-4d5f7e9b3a34"),
    };
}

}  // namespace plonx
