#pragma once

#include "game/common/prelude.h"

namespace plonx {

class InputData;

/// A part that a finger moves by the part's own rules. It sits on the node of the body that is touched.
class IDragAndDrop {
public:
    virtual ~IDragAndDrop() = default;

    virtual void SetupDrag(Vec2 screenPosition) = 0;
    virtual void OnDrag(const InputData& input) = 0;
    virtual void OnDrop() = 0;

    /// False leaves the finger's moves to the ordinary drag, as an item of equipment does that nobody holds.
    virtual bool TakesMoves() const { return true; }
};

}  // namespace plonx
