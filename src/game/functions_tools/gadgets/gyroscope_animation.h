#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

/// The looks of a gyroscope: lit while it is on, with rollers that then stay upright however it is turned.
class GyroscopeAnimation final : public Component {
public:
    static constexpr const char* ActivatedAnimationTrigger = "IsActive";

    Ref<engine::Animator> Animator;
    Ref<SpriteRenderer> ActivatedSprite;
    Ref<SpriteRenderer> DeactivatedSprite;
    std::vector<Ref<SpriteRenderer>> RollerSpriteList;

    void StartActivatedAnimation();
    void StartDeactivatedAnimation();

private:
    void ShowState(bool isActive);
    void TurnRollers(float degrees) const;
    Routine ReturnToZeroAngle();

    Routine _returnToZeroCoroutine;
};

}  // namespace plonx
