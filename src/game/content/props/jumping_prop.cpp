/*
 * Runs two separate props: one that hops and bites, and a zone that holds bodies for a time. The
 * first routes its start, later loads and switches through ChangeActivatedState, which stops the
 * old hop loop before it begins a new one. The second keeps two lists, the held bodies and their
 * entry times, which its trigger calls fill and empty and FixedUpdate works through.
 */
#include "game/content/props/jumping_prop.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/behaviours/object_stabilizer.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/ragdoll_controller.h"

namespace plonx {

const SavedType<SkibidiToiletInitializationModel> SkibidiToiletInitializationModelType(
    "SkibidiToiletInitializationModel");
const SavedType<SkibidiToiletRuntimenModel> SkibidiToiletRuntimenModelType("SkibidiToiletRuntimenModel");

void SkibidiToiletRuntimenModel::Members(Archive& saved) {
    saved("IsActivated", IsActivated);
}

// The jumping prop

void SkibidiToiletController::Validate() {
    FillFromNode(_objectFlipper);
    FillFromNode(_objectStabilizer);
    FillFromNode(_physicsController);
}

void SkibidiToiletController::Awake() {
    SavablePart::Awake();
    // The stabilizer starts itself when it wakes; this prop keeps it still until it is on.
    if (_objectStabilizer) {
        _objectStabilizer->StopStabilize();
    }
}

void SkibidiToiletController::Start() {
    _hasStarted = true;
    ChangeActivatedState(IsActivated());
}

void SkibidiToiletController::ApplyModels() {
    // Models applied before Start are only stored; Start then switches the prop by them, once.
    if (_hasStarted) {
        ChangeActivatedState(IsActivated());
    }
}

void SkibidiToiletController::ChangeActivatedState(bool state) {
    // Everything that runs is stopped first, whatever the new state. Switching on a prop that is
    // already on therefore restarts its wait and leaves one hop loop, not two.
    if (_objectStabilizer) {
        _objectStabilizer->StopStabilize();
    }
    _hopLoop.Stop();
    EditState().IsActivated = state;
    if (_temperatureTrigger) {
        _temperatureTrigger->SetActive(state);
    }
    if (_laserParticles) {
        _laserParticles->GetNode().SetActive(state);
    }
    if (!state) {
        return;
    }
    if (_objectStabilizer) {
        _objectStabilizer->StartStabilize();
    }
    if (_laserParticles) {
        _laserParticles->Play();
    }
    // Comes after the state is written, because the loop runs only while IsActivated is true.
    _hopLoop = HopLoop();
}

Routine SkibidiToiletController::HopLoop() {
    while (IsActivated()) {
        // The wait comes before the hop, so switching on never hops at once: by default the first
        // hop follows after 0.75 to 1.5 seconds.
        co_await Seconds(Random::Range(_jumpTime.first, _jumpTime.second));
        Hop();
    }
}

void SkibidiToiletController::Hop() const {
    Body* body = _physicsController ? _physicsController->Rigidbody() : nullptr;
    if (!body) {
        return;
    }
    const bool isFlipped = _objectFlipper && _objectFlipper->IsFlipped();
    body->AddForce({isFlipped ? -sideJumpForce : sideJumpForce, jumpForce}, ForceMode::Impulse);
}

void SkibidiToiletController::OnTriggerEnter(Collider& other) {
    if (!other.GetNode().GetComponentInParent<RagdollController>()) {
        return;
    }
    // Several parts of one character can enter close together; a sound that is playing is left to
    // finish, while the animation is triggered for each.
    if (_audioSource && !_audioSource->IsPlaying()) {
        _audioSource->Play();
    }
    Bite();
}

Routine SkibidiToiletController::Bite() {
    if (_animator) {
        _animator->SetTrigger("Bite");
    }
    co_await Seconds(_timeDelay);
    // Tested again, as the animator may have gone during the wait.
    if (_animator) {
        _animator->SetTrigger("Idle");
    }
}

// The tornado

void TornadoController::Start() {
    // Kept as the base for each resize, so it must be read before ApplySizeRule can change the
    // forces.
    _originalPullForce = _pullForce;
    _originalUpwardForce = _upwardForce;
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Subscribe(this, &TornadoController::ApplySizeRule);
    }
}

void TornadoController::OnDestroy() {
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Unsubscribe(*this);
    }
}

void TornadoController::ApplySizeRule() {
    // Works from the stored originals, so resizes do not build up: a length of 2 gives the default
    // forces as 200 and 100, however often it is applied.
    const float size = Length(_scaleController->ScaleMultiplier());
    _pullForce = _originalPullForce * size;
    _upwardForce = _originalUpwardForce * size;
}

bool TornadoController::Holds(const Body& body) const {
    return std::ranges::any_of(_objectsInTornado, [&body](const Ref<Body>& held) { return held.Get() == &body; });
}

void TornadoController::OnTriggerEnter(Collider& other) {
    if (!other.GetNode().GetComponentInParent<ObjectController>()) {
        return;
    }
    // The body is sought on the collider's own node only. Holds keeps a body with several
    // colliders from being listed twice, so its time runs from the first entry.
    Body* body = other.GetNode().GetComponent<Body>();
    if (!body || Holds(*body)) {
        return;
    }
    _objectsInTornado.emplace_back(*body);
    _timeEntered.emplace_back(*body, Time::Now());
}

void TornadoController::OnTriggerExit(Collider& other) {
    if (Body* body = other.GetNode().GetComponent<Body>()) {
        std::erase_if(_objectsInTornado, [body](const Ref<Body>& held) { return held.Get() == body; });
        std::erase_if(_timeEntered, [body](const auto& entry) { return entry.first.Get() == body; });
    }
}

void TornadoController::FixedUpdate() {
    // Releasing a body erases from the held list, which would upset a loop over that same list, so
    // the step walks a copy.
    _stepBuffer.assign(_objectsInTornado.begin(), _objectsInTornado.end());
    const Vec2 center = GetNode().Position();
    const float step = Time::FixedStep();
    for (const Ref<Body>& held : _stepBuffer) {
        if (!held) {
            continue;
        }
        Body& body = *held;
        const auto entry =
            std::ranges::find_if(_timeEntered, [&body](const auto& caught) { return caught.first.Get() == &body; });
        // A body without an entry time counts as just caught and is pulled.
        const double entered = entry == _timeEntered.end() ? Time::Now() : entry->second;
        // Subtracted as doubles and only then narrowed, so that a long running time does not
        // coarsen the result.
        const auto inside = static_cast<float>(Time::Now() - entered);
        // With the defaults, a body that enters at second 10 is pulled and spun until 15, lifted
        // until 17 and then let go.
        if (inside < _stayDuration) {
            const Vec2 toCenter = center - body.GetNode().Position();
            const float length = Length(toCenter);
            // The pull has the same strength at any distance: an offset of (3, 4) has length 5 and
            // gives (60, 80) at a force of 100. At the centre there is no direction, and the test
            // avoids a division by zero.
            body.AddForce(length > 1e-5f ? toCenter / length * _pullForce : Vec2(0, 0));
            body.GetNode().SetRotation(body.GetNode().Rotation() + _rotationSpeed * step);
        } else if (inside < _totalDuration) {
            body.AddForce({0, _upwardForce});
        } else {
            std::erase_if(_objectsInTornado, [&body](const Ref<Body>& caught) { return caught.Get() == &body; });
            std::erase_if(_timeEntered, [&body](const auto& caught) { return caught.first.Get() == &body; });
        }
    }
}

}  // namespace plonx
