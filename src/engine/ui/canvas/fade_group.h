#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

/// Fades and switches off everything on its node and below. Groups nest. A group faded to 0 still blocks rays.
class FadeGroup final : public UiPart {
public:
    float Alpha = 1;
    /// False stops the controls below from reacting. They are still hit.
    bool Interactable = true;
    /// False lets rays pass through everything below.
    bool BlocksRays = true;

    /// Sets both `Interactable` and `BlocksRays`.
    void SetTakesInput(bool takesInput);

    /// Whether every enabled group on a node and above it is interactable.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace engine
