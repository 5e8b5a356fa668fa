#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

class LiquidShapeController;

/// How a liquid carries, ripples and splashes.
struct LiquidSettings {
    /// On the scale of objects' densities.
    float Density = 150;
    float LinearDrag = 450;
    float AngularDrag = 100;
    /// In degrees.
    float FlowAnge = -90;
    float FlowMagnitude = 0;
    /// Has no effect: the flow is always steady.
    float FlowVariation = 0;

    /// The waterline's values are for each physics step, however long that is.
    float WaterlineStiffness = 0.05f;
    float WaterlineDamping = 0.1f;
    /// Above about a quarter of the damping, ripples grow without end.
    float WaterlineSpread = 0.025f;
    /// Divides the speed that a body passes on to the waterline, which is first limited to the next value.
    float WaterlineResistance = 40;
    float WaterlineMaxSplashVelocity = 1.2f;

    int MinSplashDroplets = 5;
    /// The droplets of an impact at 15 units a second. A faster one makes more.
    int MaxSplashDroplets = 30;
    /// The gravity on the droplets of the softest impact, as a multiple of the world's.
    int MaxSplashIntensity = 10;
};

/// A body of water or lava: gives a shape its settings.
class Liquid final : public Component {
public:
    std::shared_ptr<const LiquidSettings> _settingsPreset;
    Ref<LiquidShapeController> _liquidShapeController;

    void Initialize();

private:
    void Awake() override { Initialize(); }
};

}  // namespace plonx
