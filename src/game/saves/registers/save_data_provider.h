#pragma once

#include <memory>

namespace plonx {

class ISaveMeta;
class SaveData;
template <class T>
class SaveFile;

/// Where a location load finds the objects that belong to a meta record.
class ISaveDataProvider {
public:
    virtual ~ISaveDataProvider() = default;

    /// The data file, not yet loaded, of the first save whose meta record has this type and name. Null if none has.
    virtual std::shared_ptr<SaveFile<SaveData>> TryToGetSaveDataFileFromMeta(const ISaveMeta& saveMeta) const = 0;
};

}  // namespace plonx
