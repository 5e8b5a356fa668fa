#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class BuoyancyEffector;
class Collider;
class ParticleSystem;
class ShapeRenderer;
}  // namespace engine

namespace plonx {

struct LiquidSettings;
class LiquidSpring;

/// Ripples the top of a liquid's shape with a row of springs, and throws up its splashes.
/// The shape's corners run bottom left, top left, top right, bottom right.
class LiquidShapeController final : public Component {
public:
    /// The points at either end of the shape's spline that are its corners.
    static constexpr int CornersAmount = 2;

    /// A slower or a lighter body makes neither wave nor splash.
    float IgnoreObjectsVelocityLessThen = 0;
    float IgnoreObjectsMassLessThen = 0;
    Ref<ShapeRenderer> _shapeController;
    Ref<Collider> _waterCollider;
    Ref<BuoyancyEffector> _waterEffector;
    /// Has a `LiquidSpring` on its root.
    TemplatePtr _wavePointPrefab;
    /// Holds nothing but the springs, and shares the shape's space. `SetWaves` makes one if there is none.
    Ref<Node> _wavePointsContainer;
    /// The physics steps that are skipped between two changes of the shape.
    int _skipEveryMeshUpdateFrame = 0;
    /// The points of the waterline between its corners.
    int _wavesCount = 1;
    /// They take turns. Each has a burst, whose count every splash sets.
    std::vector<Ref<ParticleSystem>> _splashParticles;
    /// Scales the shape's edge along the waterline.
    float _height = 0.1f;

    /// For authoring, once, while the template is built: divides the shape's top into waves and makes their springs.
    void SetWaves();
    void SetupSettings(std::shared_ptr<const LiquidSettings> settings);
    /// Does nothing for a body that rises, or sinks very slowly.
    void Splash(Vec2 touchPosition, float originalSpeedY);
    /// From left to right.
    const std::vector<Ref<LiquidSpring>>& Springs() const { return _springs; }

private:
    void FixedUpdate() override;
    void SpreadWaves();
    void DivideWaterline();

    std::shared_ptr<const LiquidSettings> _settings;
    std::vector<Ref<LiquidSpring>> _springs;
    std::size_t _nextSplash = 0;
    int _skippedSteps = 0;
};

}  // namespace plonx
