#pragma once

#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

class AbstractWeaponInput;
class ObjectController;

/// Hands a finger that presses a loose weapon to that weapon for aiming, until any finger lifts.
class WeaponInputService final : public Object {
public:
    WeaponInputService(InteractionMergeManager& mergeManager, IntersectionHandler& intersectionHandler);

private:
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void StartAiming(AbstractWeaponInput& weapon, const InputData& finger);
    void StopAiming();
    void EndWorkflow();

    InteractionMergeManager& _mergeManager;
    Ref<AbstractWeaponInput> _cachedInputController;
    Ref<ObjectController> _cashedObjectController;
};

}  // namespace plonx
