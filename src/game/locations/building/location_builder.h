#pragma once

#include <memory>

#include "game/common/progress_segment.h"
#include "game/locations/building/location_load_params.h"

namespace plonx {

class SaveData;

/// What the scene manager asks of a component on a root node of every location scene.
class ILocationBuilder {
public:
    virtual ~ILocationBuilder() = default;

    virtual Routine BuildFromLocationDataRoutine(std::shared_ptr<LocationData> locationData,
                                                 ProgressSegment progressSegment) = 0;
    /// Does nothing without a meta or a provider.
    virtual Routine ApplySave(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataProvider,
                              bool applyFullSave) = 0;
    virtual void ApplyMod(std::shared_ptr<SaveData> mod) = 0;
};

}  // namespace plonx
