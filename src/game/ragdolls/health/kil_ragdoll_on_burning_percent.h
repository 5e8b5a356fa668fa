#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectTemperatureController;
class RagdollAnimationController;

/// Makes a burning ragdoll flail, and kills it when it has burnt far enough. It sits on the node of the health part.
class KilRagdollOnBurningPercent final : public BaseObjectComponent {
public:
    /// Empty for the first of its keeper.
    Ref<ObjectTemperatureController> _objectTemperatureController;
    Ref<RagdollAnimationController> _ragdollAnimationController;
    float _killPercent = 0.9f;
    float _changeAnimPercent = 0.1f;

private:
    void Start() override;

    void OnBurningPercentChanged();

    bool _animationChanged = false;
};

}  // namespace plonx
