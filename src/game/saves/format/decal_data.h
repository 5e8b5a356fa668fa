#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/saves/models/simplified_vector3.h"

namespace plonx {

/// One decal on an object or on the location. Clones of a list share these records.
class DecalData final : public Record {
public:
    /// The id of the decal's template.
    std::string Id;
    /// The decal's key within its object.
    int HashCode = 0;
    SimplifiedVector3 LocalPos;
    /// Euler angles in degrees.
    SimplifiedVector3 LocalRot;
    SimplifiedVector3 LocalScale;

    void Members(Archive& saved) override;
};

/// The decals of one surface of a location.
struct DecalsDataForSaving {
    /// Holds no null.
    std::vector<std::shared_ptr<DecalData>> DecalsData;
    /// The surface's authored id.
    std::string Id;

    void Members(Archive& saved);
    void AfterRead();
};

}  // namespace plonx
