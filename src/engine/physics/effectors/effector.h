#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {

class Body;
class Collider;

/// Acts, in every step, on the dynamic bodies that overlap a trigger on its node.
class Effector : public Component {
public:
    /// Called by the simulation once for each body, with those of its solid colliders that are inside.
    virtual void Affect(Body& body, std::span<Collider* const> colliders, float step) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
