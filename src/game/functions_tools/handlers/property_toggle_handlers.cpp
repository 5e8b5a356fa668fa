/*
 * Switches lasting properties of an object, with one pair of methods for each: one reads whether
 * the function is on, the other changes the parts. The state is read from the parts themselves and
 * not stored here, so changes made elsewhere show up too. Some handlers give all parts the same
 * value, while others invert each part by itself, and the parts reached may be more than the one
 * that the state is read from.
 */
#include "game/functions_tools/handlers/property_toggle_handlers.h"

#include <algorithm>

#include "game/functions_tools/functions/object_lookup.h"
#include "game/objects/components/activatable.h"
#include "game/objects/health/damagable.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

bool ToggleTemperatureFunctionHandler::GetCurrentFunctionStateAtTargetObject(const ToggleTemperatureFunctionData&,
                                                                             InteractableObject* target) {
    const auto* part = FirstInObject<ObjectTemperatureController>(target);
    // A null target reads as off, but a real object without a temperature part reads as on.
    // Otherwise the first part found speaks for the whole object.
    return target && (!part || part->IsFireResistance());
}

void ToggleTemperatureFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Read once before the loop, since changing the first part would change the answer. If the
    // function was on, every part is set to not resistant, even one that was so already.
    const bool wasResistant = IsOnAt(invoker);
    for (ObjectTemperatureController* part : AllInObject<ObjectTemperatureController>(invoker)) {
        part->SetIsFireResistance(!wasResistant);
    }
}

bool FreezeToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(const FreezeToggleFunctionData&,
                                                                        InteractableObject* target) {
    // Only the root is asked, while a press reaches the parts of the whole object.
    const auto* part = FirstAtRoot<IObjectFreezeMovementController>(target);
    return part && part->IsMovementFrozen();
}

void FreezeToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Parts that differ stay different: one frozen and one free become one free and one frozen.
    for (IObjectFreezeMovementController* part : AllInObject<IObjectFreezeMovementController>(invoker)) {
        part->ChangeObjectFreezeState(!part->IsMovementFrozen());
    }
}

bool ChangeGravityToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(const ChangeGravityToggleFunctionData&,
                                                                               InteractableObject* target) {
    const auto* part = FirstAtRoot<IObjectGravityController>(target);
    // The sense is inverted, since the function is on when gravity is off. An object without a
    // gravity controller reads as off.
    return part && !part->IsGravityEnabled();
}

void ChangeGravityToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    for (IObjectGravityController* part : AllInObject<IObjectGravityController>(invoker)) {
        // Each part is inverted by its own state, so a mixed object stays mixed.
        part->ChangeGravityEnabledState(!part->IsGravityEnabled());
    }
}

bool ChangeCollisionToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(
    const ChangeCollisionToggleFunctionData&, InteractableObject* target) {
    const auto* part = FirstAtRoot<IObjectCollisionController>(target);
    return part && part->CollideOnlyWithBounds();
}

void ChangeCollisionToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // One value is taken before the loop and its opposite given to all parts, so parts that
    // differed agree after a press.
    const bool wasOn = IsOnAt(invoker);
    for (IObjectCollisionController* part : AllInObject<IObjectCollisionController>(invoker)) {
        part->CollideOnlyWithBoundsEnabledState(!wasOn);
    }
}

bool ChangeIsDestructibleStateToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(
    const ChangeIsDestructibleStateToggleFunctionData&, InteractableObject* target) {
    const auto* part = FirstAtRoot<IDestructibleStateController>(target);
    return part && !part->IsDestructible();
}

void ChangeIsDestructibleStateToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Unlike the collision switch, this changes just the one controller found at the root, the
    // same one that the state is read from.
    if (auto* part = FirstAtRoot<IDestructibleStateController>(invoker)) {
        part->ChangeIsDestructibleState(!part->IsDestructible());
    }
}

bool ActivateToggleFunctionHandler::GetCurrentFunctionStateAtTargetObject(const ActivateFunctionData&,
                                                                          InteractableObject* target) {
    // One activated part is enough to read as on, and an empty list reads as off.
    return std::ranges::any_of(AllAtRoot<IActivatable>(target), &IActivatable::IsActivated);
}

void ActivateToggleFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // With one part on and one off, a press swaps them, and the function still reads as on. It
    // turns off only when all parts were on before.
    for (IActivatable* part : AllAtRoot<IActivatable>(invoker)) {
        part->ChangeActivatedState(!part->IsActivated());
    }
}

}  // namespace plonx
