#pragma once

#include <vector>

#include "game/saves/models/object_model.h"

namespace plonx {

class ModelProvider;

/// The provider at an object's root, and the record to give it or null.
struct ProviderModelPair {
    Ref<ModelProvider> Provider;
    ObjectModelPtr Model;
};

/// The one place where object models are pushed into live objects.
class ObjectInitializer {
public:
    /// Sets the transforms and initializes the parts of all objects, and only then tells every part that initialization
    /// has ended. The parts keep the models they are given. A part without a saved entry returns to its defaults if
    /// `applyNullForMissingModels`, and is otherwise left alone. A part that fails to initialize is logged and passed
    /// over; a failure while initialization is ended reaches the caller.
    void ApplyModels(bool applyNullForMissingModels, const std::vector<ProviderModelPair>& pairs) const;
};

}  // namespace plonx
