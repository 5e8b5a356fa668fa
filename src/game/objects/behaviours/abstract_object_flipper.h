#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// The base of the parts that mirror an object from left to right.
class AbstractObjectFlipper : public BaseObjectComponent {
public:
    /// With the new `IsFlipped`.
    Event<bool> OnObjectFlippedEvent;

    bool IsFlipped() const { return MirroredNode().LocalScale().x < 0; }
    /// Announces the flip. An override mirrors the object first, and then calls this.
    virtual void Flip() { OnObjectFlippedEvent.Fire(IsFlipped()); }

protected:
    /// The node whose scale a flip negates: a character is mirrored at its hip.
    virtual const Node& MirroredNode() const { return GetNode(); }
};

}  // namespace plonx
