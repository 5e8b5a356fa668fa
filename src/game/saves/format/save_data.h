#pragma once

#include "game/saves/models/object_model.h"

namespace plonx {

/// The ".sd" half of a save or a construction: its objects. Parts keep the models they are given, so whoever spawns
/// from a record that others hold clones it first.
class SaveData final : public Record {
public:
    /// Holds no null.
    std::vector<ObjectModelPtr> ObjectModels;

    SaveData() = default;
    explicit SaveData(std::vector<ObjectModelPtr> objectModels) : ObjectModels(std::move(objectModels)) {}

    std::shared_ptr<SaveData> Clone() const;

    void Members(Archive& saved) override;
    void AfterRead() override;
};

}  // namespace plonx
