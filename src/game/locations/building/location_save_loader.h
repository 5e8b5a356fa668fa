#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

class ISaveDataProvider;
class SaveData;
class SaveMeta;

/// Puts saved things into a location that has been built.
class ILocationSaveLoader {
public:
    virtual ~ILocationSaveLoader() = default;

    virtual Task<> LoadFromSaveFile(std::shared_ptr<SaveMeta> saveMeta, ISaveDataProvider* saveDataContext,
                                    bool applyFullSave) = 0;
    virtual void LoadModPreview(std::shared_ptr<SaveData> saveData) = 0;
};

}  // namespace plonx
