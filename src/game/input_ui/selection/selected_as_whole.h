#pragma once

namespace plonx {

/// Marks the root part of an object, such as a ragdoll, for which a press on any piece at or below it stands.
class ISelectedAsWhole {
public:
    virtual ~ISelectedAsWhole() = default;
};

}  // namespace plonx
