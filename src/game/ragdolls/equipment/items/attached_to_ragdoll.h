#pragma once

namespace plonx {

class RagdollBalancerController;

/// A part of an item that wants to know whose it is.
class IAttachedToRagdoll {
public:
    virtual ~IAttachedToRagdoll() = default;

    /// Called each time the item is put on a ragdoll.
    virtual void Attached(RagdollBalancerController& ragdoll) = 0;
};

}  // namespace plonx
