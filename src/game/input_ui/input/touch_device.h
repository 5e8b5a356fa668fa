#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Whatever moves the interface's pointer. Positions are screen pixels.
class VirtualMouseDevice {
public:
    virtual ~VirtualMouseDevice() = default;

    Vec2 Position;
    /// The movement at the last update.
    Vec2 Offset;
    float Scroll = 0;

    virtual bool IsInsideViewport() const;
    virtual bool Moved() const;
    virtual void Update() = 0;
};

/// Follows the oldest finger, whose vertical movement is also the scroll amount.
class TouchDevice final : public VirtualMouseDevice {
public:
    void Update() override;
};

}  // namespace plonx
