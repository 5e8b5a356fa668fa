#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Makes a component, and so its node, one of the controls that `ListPressableControls` finds.
class Pressable {
public:
    /// Whether a press that reached it would do something now.
    virtual bool CanBePressed() const = 0;

protected:
    ~Pressable() = default;
};

struct PressableControl {
    /// The name of its node.
    std::string Name;
    /// The first text shown on it; empty when there is none.
    std::string Text;
    /// A screen point, in pixels from the bottom left, at which a finger reaches it.
    Vec2 Point{};
};

/// Every control that a finger can press now: visible, on the screen, not covered and not switched off.
std::vector<PressableControl> ListPressableControls();

}  // namespace engine
