/*
 * Adds smothering, smoke, heat and an animated flame to the switch of the base lamp. Start, a
 * touch and the check in Update all go through ChangeActivatedState, which keeps the parts in
 * step.
 */
#include "game/content/lights/candle_light.h"

namespace plonx {

void CandleLight::Awake() {
    FlashLight::Awake();
    // Taken before any flicker moves the flame, as Flicker adds its offsets to this position.
    _flameRest = _spriteRendererTransform->LocalPosition();
}

void CandleLight::ChangeActivatedState(bool state) {
    // A smothered candle refuses to light, and the base saves this result and not the request.
    const bool isLit = state && !IsSmothered();
    FlashLight::ChangeActivatedState(isLit);
    _triggerCollider->SetEnabled(isLit);
    _smokeParticleSystem->GetNode().SetActive(!isLit);
    AnimateCandle(isLit);
    _temperatureChanger->GetNode().SetActive(isLit);
}

void CandleLight::Update() {
    // A candle lying flat has an up of about 0 and stays lit; it must tip beyond 90 degrees to go
    // out.
    const bool isTipped = GetNode().Up().y < -std::numeric_limits<float>::epsilon();
    if (IsActivated() && (isTipped || (_rb && Length(_rb->Velocity()) > _maxSpeed))) {
        ChangeActivatedState(false);
    }
}

bool CandleLight::IsSmothered() const {
    std::array<Ref<Collider>, 2> overlapColliders;
    return Physics::OverlapCollider(*_triggerCollider, overlapColliders, _overlapFilter) > 1;
}

void CandleLight::AnimateCandle(bool state) {
    constexpr float RelaxDelay = 0.1f;
    Node& flame = *_spriteRendererTransform;
    // The flicker loops forever, so it must be ended before either animation starts.
    Tween::KillAll(flame);
    if (state) {
        Flicker(flame);
        return;
    }
    TweenScale(flame, Vec3(1), _animationDuration).SetEase(Ease::OutCubic).SetDelay(RelaxDelay).OnComplete([&flame] {
        TweenLocalRotation(flame, 0, _animationDuration);
    });
}

void CandleLight::Flicker(Node& flame) const {
    constexpr float Narrowest = 0.9f;
    constexpr float Tallest = 1.1f;
    constexpr float Lean = 1;
    constexpr float Tremble = 0.0075f;
    // Offsets start from the stored rest and not from the current position, so repeated lighting
    // cannot make the flame drift.
    const auto move = [&flame, rest = _flameRest](Vec2 offset) { flame.SetLocalPosition(rest + offset); };
    // Each repetition starts from the pose at which the first did.
    flame.SetLocalScale(Vec3(1));
    flame.SetLocalRotation(0);
    Sequence(flame)
        .Append(TweenScale(flame, {Narrowest, Tallest, 1}, _animationDuration).SetEase(Ease::InOutSine))
        .Join(TweenLocalRotation(flame, Lean, _animationDuration).SetEase(Ease::InOutSine))
        .Join(TweenShake(flame, {.Seconds = _animationDuration, .Strength = Vec2(Tremble), .FadesOut = false}, move))
        .SetLoops(Tween::Forever);
}

}  // namespace plonx
