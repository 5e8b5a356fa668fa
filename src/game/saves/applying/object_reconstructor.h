#pragma once

#include <vector>

#include "game/saves/models/object_model.h"

namespace plonx {

class ISavableComponentFactory;
class ModelProvider;

/// Makes an object's run-time parts match its record: removes those that the record lacks, and creates the missing
/// ones under their saved ids.
class ObjectReconstructor {
public:
    /// In binding order.
    std::vector<ISavableComponentFactory*> SavableComponentFactories;

    void Construct(Container& container);

    /// For an object that was just spawned from the record. A null record changes nothing. A part that no factory
    /// supports is logged and passed over; a factory's failure reaches the caller.
    void ReconstructRuntimeComponents(ModelProvider& provider, const ObjectModel* model) const;

    /// The same for an object that has been in the scene all along, as in a rewind.
    void ReconstructRuntimeComponentsRecursive(ModelProvider& provider, const ObjectModel* model) const;

private:
    void DestroyStaleParts(ModelProvider& provider, const ObjectModel& model) const;
    void CreateMissingParts(ModelProvider& provider, const ObjectModel& model) const;
    ISavableComponentFactory* GetTargetFactory(const MappedComponentSavableData& entry) const;
};

}  // namespace plonx
