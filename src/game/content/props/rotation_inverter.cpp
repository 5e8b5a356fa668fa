/*
 * Sets the listed nodes to the angle that cancels the turn its own node started with plus the
 * current turn of the announced object. Start fixes the first part and the signal supplies the
 * object. Until one is announced, Update leaves the nodes at the base angle.
 */
#include "game/content/props/rotation_inverter.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/functions_tools/functions/interactable_object.h"

namespace plonx {

void RotationInverter::Construct(Container& container) {
    using Announcement = ObjectMenuSignals::GetInteractableObjectSignal;
    container.Resolve<SignalBus>().Subscribe<Announcement>(
        this, [this](const Announcement& signal) { _interactable = signal.InteractableObject; });
}

void RotationInverter::Start() {
    _baseAngle = -DeltaAngle(0, GetNode().LocalRotation());
    TurnChildren(_baseAngle);
}

void RotationInverter::Update() {
    if (_interactable) {
        // If its own node started at 30 degrees and the object now stands at 20, each node gets
        // -30 - 20 = -50.
        TurnChildren(_baseAngle - _interactable->GetNode().LocalRotation());
    }
}

void RotationInverter::TurnChildren(float degrees) const {
    for (const Ref<Node>& child : childrenToInvertRotation) {
        if (child) {
            child->SetLocalRotation(degrees);
        }
    }
}

}  // namespace plonx
