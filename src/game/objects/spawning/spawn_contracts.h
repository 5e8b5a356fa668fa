#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/objects/catalogue/object_identification.h"

namespace plonx {

class ObjectController;

/// Implemented by the part that offers an object's menu. The spawner hands it the preset of its catalogue record.
class IObjectFunctionsReceiver {
public:
    virtual ~IObjectFunctionsReceiver() = default;
    virtual void ReceiveFunctions(const ObjectFunctionsPreset& preset) = 0;
};

/// Implemented by the part of an object that holds other objects as its pieces. They are copied with it.
class ICompositeObject {
public:
    virtual ~ICompositeObject() = default;
    virtual std::vector<Ref<ObjectController>> Parts() const = 0;
};

/// The catalogue of what tools place, where the spawner looks for an id that no object has.
class ISpawnableToolCatalogue {
public:
    virtual ~ISpawnableToolCatalogue() = default;
    /// Null for an unknown id.
    virtual std::shared_ptr<ISpawnableObjectParams> GetSpawnableToolDataById(const std::string& id) const = 0;
};

}  // namespace plonx
