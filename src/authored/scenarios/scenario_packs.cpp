/*
 * Pairs the saucer and slingshot level libraries with slot ids and preview pictures, through Pack,
 * to make the list of scenario packs.
 */
#include "authored/scenarios/scenario_packs.h"

#include "authored/scenarios/scenario_levels.h"
#include "game/locations/data/scenario_data_library.h"

namespace plonx {
namespace {

// Both slots hold the same library pointer, so they offer the same levels and differ just by id
// and preview. At 48 hours a slot, a full round takes 96 hours.
ScenarioPackHolder Pack(const std::shared_ptr<ScenarioDataLibrary>& library, std::string firstSlot,
                        std::string secondSlot, SpritePtr firstPreview, SpritePtr secondPreview) {
    ScenarioPackHolder holder;
    // The inner quotation marks are part of the value.
    holder.Pack._startTimeSeconds = "\"2025-12-01T00:00:00+00:00\"";
    // Two turns over one library, so that a finished kind comes back within two days.
    holder.Pack._scenarioTimeSlots = {
        {.Id = std::move(firstSlot), .DurationHours = 48, .ScenarioDataLibraries = library, .Preview = firstPreview},
        {.Id = std::move(secondSlot), .DurationHours = 48, .ScenarioDataLibraries = library, .Preview = secondPreview},
    };
    return holder;
}

}  // namespace

// The four slot ids are written out by hand and all differ; a new pack needs two of its own.
std::vector<ScenarioPackHolder> ScenarioPacks() {
    return {
        Pack(CowLevels(), "6f0c2a1e-4b7d-4c39-9d2e-1a5f3b8c7e01", "a3d94b52-0e6f-4f8a-8b1c-2c7e5d9f4a12",
             Sprite::Load("scenarios/preview_saucer_day"), Sprite::Load("scenarios/preview_saucer_night")),
        Pack(SlingshotLevels(), "c81e7f3a-5d2b-4a6c-9e0f-3b4a6d8c2f23", "e5b2a9c4-7f1d-4e3b-a6c8-4d5f7e9b3a34",
             Sprite::Load("scenarios/preview_slingshot_day"), Sprite::Load("scenarios/preview_slingshot_snow")),
    };
}

}  // namespace plonx
