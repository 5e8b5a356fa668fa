/*
 * Gives an authored entry its id, and completes a record with the fields that all entries share.
 */
#include "game/functions_tools/joints/spawnable_tool_data_container.h"

#include "engine/storage/guid.h"

namespace plonx {

void AbstractSpawnableToolDataContainer::UpdateId() {
    Id = NewGuid();
}

void AbstractSpawnableToolDataContainer::Store(std::shared_ptr<AbstractSpawnableToolData> record) {
    record->Id = Id;
    record->Prefab = Prefab;
    record->FunctionsPreset = FunctionsPreset;
    record->ConnectionBreakForce = ConnectionBreakForce;
    // Comes last, since the lines above still write through the pointer.
    _record = std::move(record);
}

}  // namespace plonx
