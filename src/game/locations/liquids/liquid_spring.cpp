/*
 * Moves a node up and down as a damped spring, with its height kept in the node's local position.
 * Bodies and neighbours change only the speed, which the next step turns into height. The shape
 * follows when the controller asks for it.
 */
#include "game/locations/liquids/liquid_spring.h"

#include "engine/render/renderers/shape_renderer.h"
#include "game/locations/liquids/liquid.h"
#include "game/locations/liquids/liquid_shape_controller.h"

namespace plonx {

void LiquidSpring::Init(LiquidShapeController& liquidShapeController, Ref<ShapeRenderer> ssc,
                        std::shared_ptr<const LiquidSettings> settings) {
    _liquid = liquidShapeController;
    _shape = ssc;
    _settings = std::move(settings);
    // The first sibling drives point 1, since point 0 is a bottom corner.
    _waveIndex = GetNode().SiblingIndex() + 1;
    _targetHeight = GetNode().LocalPosition().y;
    Height = _targetHeight;
    Velocity = 0;
}

void LiquidSpring::AddCustomVelocity(float velocity) {
    Velocity += velocity / _settings->WaterlineResistance;
    IsUpdated = true;
}

void LiquidSpring::Spread(float velocity) {
    Velocity += velocity;
    // This can wake a resting spring, which `WaveSpringUpdate` never does.
    IsUpdated = std::abs(Velocity) > VelocityUpdateThreshold;
}

void LiquidSpring::WaveSpringUpdate(float springStiffness, float dampening) {
    const Vec2 position = GetNode().LocalPosition();
    Height = position.y;
    // From rest, a spring 1 unit too high with a stiffness of 0.05 gets a force of -0.05, and so
    // sinks by 0.05 in this step.
    Force = -Velocity * dampening - (Height - _targetHeight) * springStiffness;
    Velocity += Force;
    GetNode().SetLocalPosition({position.x, Height + Velocity});
    if (std::abs(Velocity) < VelocityUpdateThreshold) {
        IsUpdated = false;
    }
}

void LiquidSpring::WavePointUpdate() {
    if (_shape) {
        _shape->Spline.Points.at(_waveIndex).Position.y = GetNode().LocalPosition().y;
    }
}

void LiquidSpring::OnTriggerEnter(Collider& other) {
    const Body* body = other.AttachedBody();
    if (!body || body->Mass() < _liquid->IgnoreObjectsMassLessThen ||
        Length(body->Velocity()) < _liquid->IgnoreObjectsVelocityLessThen) {
        return;
    }
    const float speedY = body->Velocity().y;
    const float limit = _settings->WaterlineMaxSplashVelocity;
    // By default a fall at 10 units a second is limited to -1.2 and divided by 40, a push of
    // -0.03. The splash gets the speed without the limit.
    AddCustomVelocity(Clamp(speedY, -limit, limit));
    _liquid->Splash(other.ClosestPoint(GetNode().Position()), speedY);
}

}  // namespace plonx
