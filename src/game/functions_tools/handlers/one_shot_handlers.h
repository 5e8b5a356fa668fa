#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace engine {
class SignalBus;
}

namespace plonx {

class ObjectDestructionService;

/// Removes the whole object or, for the remove button of a panel, the one piece.
class DestroyFunctionHandler final : public GenericFunctionHandler<DestroyFunctionData> {
public:
    DestroyFunctionHandler(SignalBus& signalBus, ObjectDestructionService& destructionService);

private:
    void HandleFunctionInternal(InteractableObject* invoker) override;

    SignalBus& _signalBus;
    ObjectDestructionService& _destructionService;
};

/// Mirrors the whole object.
class FlipFunctionHandler final : public GenericFunctionHandler<FlipFunctionData> {
public:
    explicit FlipFunctionHandler(SignalBus& signalBus) : _signalBus(signalBus) {}

private:
    void HandleFunctionInternal(InteractableObject* invoker) override;

    SignalBus& _signalBus;
};

/// Heats every part of the object.
class IgniteFunctionHandler final : public GenericFunctionHandler<IgniteFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Cools every part of the object.
class ExtinguishFunctionHandler final : public GenericFunctionHandler<ExtinguishFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Makes a character play the function's animation.
class AnimationFunctionHandler final : public GenericFunctionHandler<CharacterAnimationFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Sets an animal walking or stops it.
class AnimalAnimationFunctionHandler final : public GenericFunctionHandler<AnimalAnimationFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Kills a character, destructible or not.
class KillRagdollFunctionHandler final : public GenericFunctionHandler<KillRagdollFunctionData> {
    void HandleFunctionInternal(InteractableObject* invoker) override;
};

/// Gives every part of the object that takes heat this temperature.
void SetObjectTemperature(InteractableObject* target, float temperature);

}  // namespace plonx
