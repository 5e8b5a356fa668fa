#pragma once

#include <utility>
#include <vector>

#include "game/objects/catalogue/object_identification.h"

namespace plonx {

class ModelProvider;

/// Gathers objects, and gives their providers in the order of a save: by type, and otherwise as they came. Characters
/// thus exist before what they hold and wear, and joints come after what they join.
class SaveOrder {
public:
    /// An object without a provider on its root is left out.
    void Add(ObjectType type, const Node& root);
    std::vector<ModelProvider*> Providers();

private:
    std::vector<std::pair<ObjectType, ModelProvider*>> _objects;
};

}  // namespace plonx
