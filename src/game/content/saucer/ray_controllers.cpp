/*
 * Runs two beams over a shared base that handles the hatch and the highlight. One beam stretches
 * down to what it hits and shoves bodies away from its axis; the other pulls bodies to the hatch
 * and collects listed objects there. Trigger zones feed each beam's target list as colliders enter
 * and leave, and FixedUpdate applies velocity to the bodies on it. Disabling a beam puts its
 * visuals straight into their resting state, since no further updates would bring them there.
 */
#include "game/content/saucer/ray_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/saucer/magnetic_ray_ignore_tag.h"
#include "game/content/weapons/melee/damage_zone_trigger.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"

namespace plonx {

namespace {

// Tested at each visit and not on entry, so a layer that changes while the collider is inside the
// zone still counts.
bool IsMovable(const Collider& collider) {
    const int layer = collider.GetNode().Layer();
    return layer != GameObjectPhysicsLayer::SceneBounds && layer != GameObjectPhysicsLayer::IgnoreAllLayers;
}

void SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.Color = renderer.Color.WithAlpha(alpha);
}

}  // namespace

void BaseRayController::SetHatchAlpha(float a) {
    if (_hatch) {
        SetAlpha(*_hatch, a);
    }
}

void BaseRayController::Update() {
    const float dt = Time::Delta();
    if (_higlight) {
        const float change = (IsShotButtonTouching() ? 1.f : -1.f) * _lightIntensityChangeSpeed * dt;
        // Rises and falls at the same rate. The clamp keeps a long press or a long rest from
        // running the value past its limits.
        _higlight->Intensity = std::clamp(_higlight->Intensity + change, _minLightIntensity, _maxLightIntensity);
    }
    if (_hatch) {
        const float pulse = IsShotButtonTouching()
                                ? (std::sin(_changeFireHeightPeriud * static_cast<float>(Time::Now())) + 1) * 0.5f
                                : 0;
        const float rest = _changeFireHeightMinMaxValue.x;
        const float top = _changeFireHeightMinMaxValue.y;
        // The pulse from 0 to 1 is mapped onto the range between rest and top. With 0.5 and 1.5, a
        // pulse of 0.25 gives 0.75; without a touch the pulse is 0 and the height is at rest.
        const float height = rest + Clamp01(pulse) * (top - rest);
        Node& hatch = _hatch->GetNode();
        Vec3 scale = hatch.LocalScale();
        // Limits the change in each frame, so that a press or a release glides to the new height
        // instead of jumping.
        scale.y = MoveTowards(scale.y, height, _changeFireHeightSpeed * dt);
        hatch.SetLocalScale(scale);
    }
}

void BaseRayController::OnEnable() {
    if (_hatch) {
        _hatch->GetNode().SetActive(true);
    }
    if (_higlight) {
        _higlight->Color = _highlightColor;
    }
    SetHatchAlpha(1);
}

void BaseRayController::OnDisable() {
    if (_hatch) {
        _hatch->GetNode().SetActive(false);
    }
    if (_higlight) {
        // Update no longer runs to fade the light, so it drops to its minimum here.
        _higlight->Intensity = _minLightIntensity;
    }
    SetHatchAlpha(0);
}

// Keeps one entry for each collider that enters, not for each body. A body with two colliders
// inside therefore stays a target until both have left.
void RayTargets::Add(Collider& collider) {
    Body* body = collider.GetNode().GetComponentInParent<Body>();
    _entries.push_back({Ref<Collider>(&collider), Ref<Body>(body)});
}

// Drops one entry for each exit, to match the one that Add made. A collider that is not listed is
// ignored.
void RayTargets::Remove(Collider& collider) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.collider == &collider; });
    if (found != _entries.end()) {
        _entries.erase(found);
    }
}

// Visits each movable body once per call, however many of its colliders are inside; otherwise a
// body with three colliders would get three times the push. The visitor must not add or remove
// targets, because the loop walks the live vector.
template <class Visit>
void RayTargets::ForEachBody(Visit&& visit) {
    _affectedRigidBodies.clear();
    // A collider destroyed inside the zone leaves a null ref behind, which has to go before the
    // loop dereferences it.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.collider; });
    for (const Entry& entry : _entries) {
        Body* body = entry.body.Get();
        if (!body || !IsMovable(*entry.collider) ||
            std::find(_affectedRigidBodies.begin(), _affectedRigidBodies.end(), body) != _affectedRigidBodies.end()) {
            continue;
        }
        _affectedRigidBodies.push_back(body);
        visit(*body);
    }
}

// Switches the zone and the view at once. The beam's length and width are left to FixedUpdate,
// which reads _isShooting.
void DeathRayController::SetIsShooting(bool value) {
    if (_deathRayDamageZoneTrigger) {
        _deathRayDamageZoneTrigger->GetNode().SetActive(value);
    }
    if (_view) {
        value ? _view->Play() : _view->Stop();
    }
    _isShooting = value;
}

// Writes the distance straight into the Y scale, so it gives the true length just for a node that
// is one unit long at scale 1 and has an unscaled parent.
void DeathRayController::SetRayDistance(Node& node, float distance) {
    Vec3 scale = node.LocalScale();
    scale.y = distance;
    node.SetLocalScale(scale);
}

// Changes the width by at most the speed times the fixed step, so it belongs in FixedUpdate. At
// speed 5 and a step of 0.02 s, a call moves it by 0.1 and ten calls open the beam from 0 to 1.
void DeathRayController::SmoothChangeViewRayWidth(float width) {
    if (!_deathRayView) {
        return;
    }
    Vec3 scale = _deathRayView->LocalScale();
    scale.x = MoveTowards(scale.x, width, _changeViewSizeSpeed * Time::FixedStep());
    _deathRayView->SetLocalScale(scale);
}

void DeathRayController::Start() {
    if (_deathRayDamageZoneTrigger) {
        _deathRayDamageZoneTrigger->OnTriggerEntered.Subscribe(this, [this](Collider& other) { _targets.Add(other); });
        _deathRayDamageZoneTrigger->OnTriggerExited.Subscribe(this,
                                                              [this](Collider& other) { _targets.Remove(other); });
    }
}

void DeathRayController::OnDisable() {
    SetIsShooting(false);
    // A disabled part takes no more steps, in which the beam would collapse: it goes at once.
    if (_deathRayPivot) {
        SetRayDistance(*_deathRayPivot, 0);
    }
    if (_deathRayView) {
        Vec3 scale = _deathRayView->LocalScale();
        scale.x = 0;
        _deathRayView->SetLocalScale(scale);
    }
    if (_explosionParticles) {
        _explosionParticles->Stop();
    }
    BaseRayController::OnDisable();
}

void DeathRayController::FixedUpdate() {
    if (!_isShooting) {
        // The pivot collapses at once, while the width below narrows over several steps.
        if (_deathRayPivot) {
            SetRayDistance(*_deathRayPivot, 0);
        }
        SmoothChangeViewRayWidth(0);
        if (_explosionParticles) {
            _explosionParticles->Stop();
        }
        return;
    }
    if (_deathRayPivot) {
        const Vec2 origin = _deathRayPivot->Position();
        const Vec2 down = -_deathRayPivot->Up();
        SmoothChangeViewRayWidth(1);
        const std::optional<CastHit> hit =
            Physics::Raycast(origin, down, _maxDeathRayDistance, QueryFilter::Solid(_laserLayer));
        // A hit at 12 with an extra distance of 0.5 gives a beam of 12.5. Without a hit, the beam
        // takes its full range.
        const float length = hit ? hit->Distance + _additionalRayDistance : _maxDeathRayDistance;
        SetRayDistance(*_deathRayPivot, length);
        if (_deathRayView) {
            SetRayDistance(*_deathRayView, length);
        }
        if (_explosionParticles) {
            if (hit) {
                Node& sparks = _explosionParticles->GetNode();
                sparks.SetPosition(hit->Point);
                sparks.SetZ(0);
                // Tested first so that the sparks are not started anew at each step while the beam
                // rests on something.
                if (!_explosionParticles->IsPlaying()) {
                    _explosionParticles->Play();
                }
            } else {
                _explosionParticles->Stop();
            }
        }
    }
    if (!_deathRayDamageZoneTrigger) {
        return;
    }
    const Node& zone = _deathRayDamageZoneTrigger->GetNode();
    const Vec2 origin = zone.Position();
    const Vec2 up = zone.Up();
    const Vec2 right = zone.Right();
    // A change of velocity, so the body's mass plays no part: a power of 50 at a step of 0.02 s
    // adds 1 unit a second each step.
    const float shove = _forcePower * Time::FixedStep();
    _targets.ForEachBody([&](Body& body) {
        const Vec2 offset = body.Position() - origin;
        // Clockwise of the axis goes right; on the axis or anticlockwise, left.
        const bool isClockwise = Length(up) * Length(offset) >= 1e-15f && Cross(up, offset) < 0;
        // With up at (0, 1) and a body at offset (2, -3), the cross product is 0 * -3 - 1 * 2 =
        // -2. That is clockwise, so the body goes right, away from the axis.
        const Vec2 push = isClockwise ? right : -right;
        body.SetVelocity(body.Velocity() + push * shove);
    });
}

// Keeps plain pointers, so both services must outlive this part.
void MagneticRayController::Init(BonusObjectCollectionService& bonusObjectCollectionService,
                                 OverrideObjectColorService& overrideObjectColorService) {
    _bonusObjectCollectionService = &bonusObjectCollectionService;
    _overrideObjectColorService = &overrideObjectColorService;
}

void MagneticRayController::Construct(Container& container) {
    Init(container.Resolve<BonusObjectCollectionService>(), container.Resolve<OverrideObjectColorService>());
}

void MagneticRayController::Start() {
    if (_magneticRayDamageZoneTrigger) {
        _magneticRayDamageZoneTrigger->OnTriggerEntered.Subscribe(this, &MagneticRayController::OnSuctionEntered);
        // The exit of a tagged collider comes here too. It was not added on entry, so Remove finds
        // nothing and does nothing.
        _magneticRayDamageZoneTrigger->OnTriggerExited.Subscribe(this,
                                                                 [this](Collider& other) { _targets.Remove(other); });
    }
    if (_destructorZoneTrigger) {
        _destructorZoneTrigger->OnTriggerEntered.Subscribe(this, &MagneticRayController::Collect);
    }
}

void MagneticRayController::OnEnable() {
    BaseRayController::OnEnable();
    for (const Ref<DamageZoneTrigger>& zone : {_magneticRayDamageZoneTrigger, _destructorZoneTrigger}) {
        if (zone) {
            zone->GetNode().SetActive(true);
        }
    }
}

void MagneticRayController::OnDisable() {
    for (const Ref<DamageZoneTrigger>& zone : {_magneticRayDamageZoneTrigger, _destructorZoneTrigger}) {
        if (zone) {
            zone->GetNode().SetActive(false);
        }
    }
    if (_mask) {
        // The value at which Update settles when the ray is not shooting.
        _mask->AlphaCutoff = 1;
    }
    SetIsShooting(false);
    BaseRayController::OnDisable();
}

void MagneticRayController::Update() {
    BaseRayController::Update();
    const float dt = Time::Delta();
    if (_suctionAnim) {
        _suctionAnim->Material.TextureOffset.y -= _suctionSpeed * dt;
    }
    if (_mask) {
        // The cutoff falls while the ray shoots and rises when it stops.
        const float change = (IsShooting() ? -1.f : 1.f) * _alphaSpeed * dt;
        // The mask keeps any value, and one far out of range would take long to come back.
        _mask->AlphaCutoff = Clamp01(_mask->AlphaCutoff + change);
    }
}

void MagneticRayController::FixedUpdate() {
    if (!IsShooting() || !_destructorZoneTrigger) {
        return;
    }
    const Vec2 hatch = _destructorZoneTrigger->GetNode().Position();
    _targets.ForEachBody([&](Body& body) {
        const Vec2 toHatch = hatch - body.Position();
        const float length = Length(toHatch);
        // A body right at the hatch has no direction to go in, so it gets no pull and no division
        // by zero.
        const Vec2 direction = length > 1e-5f ? toHatch / length : Vec2(0, 0);
        // Adds the whole power at each physics step, without scaling by the step's length: at 0.5,
        // a body gains 0.5 units a second each step.
        body.SetVelocity(body.Velocity() + direction * _magneticFieldPower);
    });
}

void MagneticRayController::OnSuctionEntered(Collider& collider) {
    if (!collider.GetNode().GetComponent<MagneticRayIgnoreTag>()) {
        _targets.Add(collider);
    }
}

// Runs when a collider enters the destructor zone. An object that enters while the ray is off is
// not taken until one of its colliders enters again.
void MagneticRayController::Collect(Collider& collider) {
    if (!IsShooting() || collider.GetNode().GetComponent<MagneticRayIgnoreTag>()) {
        return;
    }
    ObjectController* object = collider.GetNode().GetComponentInParent<ObjectController>();
    if (!object) {
        return;
    }
    const auto entry = object->defaultModelProvider.lock();
    const bool isListed = entry && std::any_of(_destroyableDatas.begin(), _destroyableDatas.end(),
                                               [&](const ObjectDataContainerPtr& data) { return data == entry; });
    // An object with several colliders can enter once for each. This list keeps it from being
    // faded and collected twice.
    const bool isCollecting = std::any_of(_destroyedControllers.begin(), _destroyedControllers.end(),
                                          [&](const Ref<ObjectController>& known) { return known == object; });
    if (!isListed || isCollecting) {
        return;
    }
    // Objects that are gone leave null refs, which are cleared here so that the list does not grow
    // with each collection.
    std::erase_if(_destroyedControllers, [](const Ref<ObjectController>& known) { return !known; });
    _destroyedControllers.emplace_back(object);
    Fade(Ref<ObjectController>(object));
    if (_onDestroyParticle) {
        _onDestroyParticle->Play();
    }
}

// Takes its own ref because the object may be destroyed by something else during a wait. The loop
// tests it after each frame, and the collection is skipped if it is gone.
Routine MagneticRayController::Fade(Ref<ObjectController> object) {
    // Unscaled time, so slowing or speeding up the game does not change how long the fade lasts.
    const double start = Time::UnscaledNow();
    for (float elapsed = 0; elapsed < FadeSeconds && object;
         elapsed = static_cast<float>(Time::UnscaledNow() - start)) {
        if (_overrideObjectColorService) {
            // The alpha falls evenly with time: a quarter of the way through, it is 0.75.
            _overrideObjectColorService->ChangeObjectAlpha(object->Keeper(), 1 - elapsed / FadeSeconds,
                                                           ChangeColorInvokerType::GhostEquip);
        }
        co_await NextFrame();
    }
    if (object && _bonusObjectCollectionService) {
        _bonusObjectCollectionService->CollectObject(*object, BonusCollectionType::UfoMagneticRay, true);
    }
}

}  // namespace plonx
