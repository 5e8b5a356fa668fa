#pragma once

#include <optional>

#include "engine/ui/alignment.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// An on-screen stick. It follows the first finger that presses it, and is fully deflected at its rectangle's edge.
class UiStick : public Control, public DragHandler {
public:
    /// Moved from the middle by the deflection. Optional.
    Ref<UiRect> Knob;
    /// How far the knob travels, as a fraction of the stick's radius.
    float KnobRange = 0.6f;
    /// Smaller deflections read as none.
    float DeadZone = 0;
    /// Restricts it to one axis.
    std::optional<Axis> OnlyAxis;
    /// The arrow keys and WASD push it while no finger does.
    bool FollowsKeyboard = false;

    /// The deflection, of length 1 at most; zero while it is not usable.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void LetGo();

    std::optional<int> _finger;
    Vec2 _pull{};
};

}  // namespace engine
