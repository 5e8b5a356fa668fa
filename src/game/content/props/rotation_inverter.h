#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace plonx {

class InteractableObject;

/// Keeps some nodes turned against the object that the extend or copy panel last opened on.
class RotationInverter final : public Component {
public:
    std::vector<Ref<Node>> childrenToInvertRotation;

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;

    void TurnChildren(float degrees) const;

    Ref<InteractableObject> _interactable;
    /// The turn that undoes the one which its own node started with.
    float _baseAngle = 0;
};

}  // namespace plonx
