#pragma once

#include <array>

#include "engine/scene/node_template.h"
#include "game/common/prelude.h"
#include "game/tutorial/hand/hand_tutorial_step.h"

namespace engine {
class Node;
class UiRect;
}  // namespace engine

namespace plonx {

class RedDotPlacement;
class SandboxTutorialService;
class TutorialHand;

/// Makes the pointing hand for a run of the tour and tells it where to point. Until a hand exists it does nothing.
class HandTutorialService {
public:
    explicit HandTutorialService(TemplatePtr baseHand) : _baseHand(std::move(baseHand)) {}

    void CreateHand(UiRect& root, SandboxTutorialService& service);
    void MoveHandToPosition(RedDotPlacement* position) const;
    void SetHandState(HandTutorialStep step) const;
    void SetObjectTarget(Node* target) const;
    /// Two empty entries clear both.
    void SetObjectTargets(std::array<Node*, 2> targets) const;
    /// The hand of this run, or null.
    TutorialHand* Hand() const;

private:
    TemplatePtr _baseHand;
    Ref<TutorialHand> _hand;
};

}  // namespace plonx
