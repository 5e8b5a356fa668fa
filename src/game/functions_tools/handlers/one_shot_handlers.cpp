/*
 * Carries out functions that act once per press: removing, flipping, heating, cooling, animating
 * and killing. Each handler looks up the component it needs from the invoker and does nothing if
 * that is absent. Values such as temperatures and animations come from CachedFunctionData, so it
 * has to be set before HandleFunctionInternal runs.
 */
#include "game/functions_tools/handlers/one_shot_handlers.h"

#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/content/animals/animal.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/health/death_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"

namespace plonx {

DestroyFunctionHandler::DestroyFunctionHandler(SignalBus& signalBus, ObjectDestructionService& destructionService)
    : _signalBus(signalBus), _destructionService(destructionService) {
    using Request = ObjectsFunctionsSignals::CustomDestroyFunctionHandleRequestSignal;
    // This second way in removes by node rather than by root controller, and does not itself fire
    // the destroying signal that a press does. A request without an invoker is ignored.
    signalBus.Subscribe<Request>(this, [this](const Request& request) {
        if (request.Invoker) {
            _destructionService.DestroyByObject(request.Invoker->GetNode());
        }
    });
}

void DestroyFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (auto* controller = FirstAtRoot<ObjectController>(invoker)) {
        // Fired before the removal, so that listeners are handed a controller that has not yet
        // been destroyed by the call below.
        _signalBus.Fire(ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal{controller});
        _destructionService.DestroyByController(*controller);
    }
}

void FlipFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    const auto* controller = FirstAtRoot<ObjectController>(invoker);
    // The flipper is optional, and an object without one is not reported as flipped.
    if (!controller || !controller->ObjectFlipper) {
        return;
    }
    controller->ObjectFlipper->Flip();
    // Ragdolls are flipped too, but no signal is sent for them.
    if (!controller->IsRagdoll()) {
        _signalBus.Fire<ObjectFlipFunctionSignal>();
    }
}

void IgniteFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Igniting and extinguishing share one path and differ only in the configured temperature.
    SetObjectTemperature(invoker, static_cast<float>(CachedFunctionData->IgniteTemperature));
}

void ExtinguishFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    SetObjectTemperature(invoker, static_cast<float>(CachedFunctionData->ExtinguishTemperature));
}

void AnimationFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (auto* animation = FirstInObject<RagdollAnimationController>(invoker)) {
        animation->PlayAnimation(CachedFunctionData->RagdollAnimationContainer);
    }
}

void AnimalAnimationFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // The keeper may be null, so it is checked before the animal is looked up through it.
    BaseComponentsKeeper* keeper = KeeperOf(invoker);
    if (auto* animal = keeper ? keeper->TryToGetFirstComponentOfType<IAnimalController>(false) : nullptr) {
        animal->PlayAnimation(CachedFunctionData->AnimationType);
    }
}

void KillRagdollFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    if (auto* health = FirstInObject<RagdollHealthController>(invoker)) {
        // The death goes through the health controller, with a damage type as its reason, rather
        // than through the destruction service.
        health->ForceDestroy({.Reason = DamageType::Default});
    }
}

void SetObjectTemperature(InteractableObject* target, float temperature) {
    // The temperature is set, not added: two presses with 300 ask for 300 twice, not for 600. With
    // no temperature parts the loop does not run.
    for (ObjectTemperatureController* part : AllInObject<ObjectTemperatureController>(target)) {
        part->SetTemperature(temperature);
    }
}

}  // namespace plonx
