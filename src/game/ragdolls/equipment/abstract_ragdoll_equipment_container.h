#pragma once

namespace plonx {

/// The base of the assets that describe something a ragdoll can wear or hold.
struct AbstractRagdollEquipmentContainer {
    virtual ~AbstractRagdollEquipmentContainer() = default;
};

}  // namespace plonx
