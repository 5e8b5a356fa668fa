#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/pointer/pressable.h"
#include "game/common/prelude.h"

namespace plonx {

/// Reports a press at once, and its release only when no finger at all is left on the screen.
class HoldButton final : public Component, public PointerHandler, public Pressable {
public:
    Event<> _onPress;
    Event<> _onRelease;

    bool CanBePressed() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent&) override { _onPress.Fire(); }
    void OnPointerUp(const PointerEvent&) override { ReleaseWhenUntouched(); }

private:
    Task<> ReleaseWhenUntouched();
};

}  // namespace plonx
