/*
 * Runs a liquid's surface as a row of springs, each tied to one point of the shape's spline.
 * Authoring makes the points and the springs, and `SetupSettings` then passes the settings to the
 * effector and the springs. It has to come before any physics step or splash, since both read the
 * settings. A step swings the springs, copies the moving ones to the shape and lets neighbours
 * pull on each other.
 */
#include "game/locations/liquids/liquid_shape_controller.h"

#include "engine/physics/effectors/buoyancy_effector.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/shape_renderer.h"
#include "game/locations/liquids/liquid.h"
#include "game/locations/liquids/liquid_spring.h"
#include "game/objects/physics/physics_values_validation_service.h"

namespace plonx {

namespace {

constexpr float LeastSplashingSpeed = 0.4f;
constexpr float FullSplashSpeed = 15;
/// The pull on droplets, as a multiple of gravity. The weaker it is, the higher they fly.
constexpr float LeastDropletGravity = 4;
constexpr float GreatestDropletGravity = 20;
/// Droplets that were born in the liquid would end at once.
constexpr Vec2 SplashLift{0, 0.1f};

}  // namespace

void LiquidShapeController::SetWaves() {
    DivideWaterline();
    if (!_wavePointsContainer) {
        _wavePointsContainer = GetNode().AddChild("Container");
    }
    Spline& spline = _shapeController->Spline;
    // Leaves out only the two bottom corners, so the top corners get springs as well: 5 waves make
    // 7 springs. They must be added in this order, because a spring finds its point by its place
    // among its siblings.
    for (std::size_t point = 1; point + 1 < spline.Points.size(); ++point) {
        spline.Smooth(point);
        Node& node = _wavePointsContainer->AddChild(_wavePointPrefab->Name(), spline.Points[point].Position);
        _wavePointPrefab->BuildOn(node);
        _springs.emplace_back(node.RequireComponent<LiquidSpring>())->Init(*this, _shapeController, _settings);
    }
}

void LiquidShapeController::DivideWaterline() {
    std::vector<SplinePoint>& points = _shapeController->Spline.Points;
    // Drops the waves of an earlier division. The spline needs its four corners for this.
    points.erase(points.begin() + CornersAmount, points.end() - CornersAmount);

    const Vec2 left = points[CornersAmount - 1].Position;
    // The point at `CornersAmount` is now the top right corner. With the top corners at x 0 and
    // 12, 5 waves are 2 apart.
    const float spacing = (points[CornersAmount].Position.x - left.x) / static_cast<float>(_wavesCount + 1);
    // Goes from right to left, because each insertion at the same index pushes the earlier ones
    // along.
    for (int wave = _wavesCount; wave > 0; --wave) {
        const Vec2 position = left + Vec2(static_cast<float>(wave) * spacing, 0);
        points.insert(points.begin() + CornersAmount, {.Position = position, .Height = _height});
    }
}

void LiquidShapeController::SetupSettings(std::shared_ptr<const LiquidSettings> settings) {
    _settings = std::move(settings);
    _waterEffector->Density = _settings->Density * PhysicsValuesValidationService::PhysicsMultiplier;
    _waterEffector->LinearDrag = _settings->LinearDrag;
    _waterEffector->AngularDrag = _settings->AngularDrag;
    _waterEffector->FlowAngle = _settings->FlowAnge;
    _waterEffector->FlowMagnitude = _settings->FlowMagnitude;

    for (const auto& splash : _splashParticles) {
        splash->Triggers = {_waterCollider};
    }
    for (const auto& spring : _springs) {
        // This also stops each spring and makes its present height its rest, so the surface should
        // be still at this point.
        spring->Init(*this, _shapeController, _settings);
    }
}

void LiquidShapeController::FixedUpdate() {
    // With a value of 2, two steps leave the shape alone and the third changes it. The springs
    // swing in every step.
    const bool skips = _skippedSteps < _skipEveryMeshUpdateFrame;
    for (const auto& spring : _springs) {
        spring->WaveSpringUpdate(_settings->WaterlineStiffness, _settings->WaterlineDamping);
        if (!skips && spring->IsUpdated) {
            spring->WavePointUpdate();
        }
    }
    SpreadWaves();
    _skippedSteps = skips ? _skippedSteps + 1 : 0;
}

void LiquidShapeController::SpreadWaves() {
    for (std::size_t i = 1; i < _springs.size(); ++i) {
        LiquidSpring& left = *_springs[i - 1];
        LiquidSpring& right = *_springs[i];
        // The lower neighbour is pulled up as much as the higher one is pulled down. `Spread`
        // changes no heights, so the order of the pairs does not affect the pulls.
        const float pull = _settings->WaterlineSpread * (right.Height - left.Height);
        left.Spread(pull);
        right.Spread(-pull);
    }
}

void LiquidShapeController::Splash(Vec2 touchPosition, float originalSpeedY) {
    if (originalSpeedY > 0 || (originalSpeedY < 0 && originalSpeedY > -LeastSplashingSpeed)) {
        return;
    }
    // With no particle systems `at` throws here, before the remainder below could divide by zero.
    ParticleSystem& splash = *_splashParticles.at(_nextSplash);
    _nextSplash = (_nextSplash + 1) % _splashParticles.size();

    const float strength = std::abs(originalSpeedY / FullSplashSpeed);
    const auto intensity = static_cast<float>(_settings->MaxSplashIntensity);
    // A harder impact gets a weaker pull and more droplets. With the default settings, a speed of
    // -7.5 is a strength of 0.5, which gives a gravity of 5 and 15 droplets.
    splash.GravityModifier = Clamp(intensity - strength * intensity, LeastDropletGravity, GreatestDropletGravity);
    splash.Bursts.at(0).Count =
        std::max(_settings->MinSplashDroplets, FloorToInt(strength * static_cast<float>(_settings->MaxSplashDroplets)));
    splash.GetNode().SetPosition(touchPosition + SplashLift);
    splash.Play();
}

}  // namespace plonx
