#pragma once

#include <memory>

#include "engine/physics/contact_listener.h"
#include "game/common/prelude.h"

namespace engine {
class CircleCollider;
class ShapeRenderer;
}  // namespace engine

namespace plonx {

struct LiquidSettings;
class LiquidShapeController;

/// One point of a waterline. It swings about its rest height, and bodies that enter its trigger set it going.
class LiquidSpring final : public Component, public ContactListener {
public:
    /// A slower spring counts as at rest.
    static constexpr float VelocityUpdateThreshold = 0.001f;

    Ref<CircleCollider> _trigger;

    /// Whether it moves, and so needs drawing anew.
    bool IsUpdated = false;
    /// In units for each physics step.
    float Velocity = 0;
    /// Its local y at the start of the last step.
    float Height = 0;
    float Force = 0;

    /// Takes its present height as its rest. It drives the spline point after its own place among its siblings.
    void Init(LiquidShapeController& liquidShapeController, Ref<ShapeRenderer> ssc,
              std::shared_ptr<const LiquidSettings> settings);
    /// A push, which the liquid's resistance divides.
    void AddCustomVelocity(float velocity);
    /// A pull from a neighbour.
    void Spread(float velocity);
    void WaveSpringUpdate(float springStiffness, float dampening);
    /// Moves its point of the shape to where it is.
    void WavePointUpdate();

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<LiquidShapeController> _liquid;
    Ref<ShapeRenderer> _shape;
    std::shared_ptr<const LiquidSettings> _settings;
    std::size_t _waveIndex = 0;
    float _targetHeight = 0;
};

}  // namespace plonx
