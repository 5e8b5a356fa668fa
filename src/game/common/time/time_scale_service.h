#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The one place where a location pauses or slows the game. It shortens the physics step along with the time scale,
/// so that slow motion is as smooth as full speed.
class TimeScaleService final : public Component {
public:
    /// Raised by every `SetTimeScale`, even without a change.
    Event<float> OnTimeScaleUpdated;

    float CurrentTimeScale() const { return Time::Scale(); }
    void SetTimeScale(float timeScale);

private:
    void FixedUpdate() override;
    void OnDestroy() override;
};

}  // namespace plonx
