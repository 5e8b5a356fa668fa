#pragma once

#include "game/input_ui/touch/input_v1_manager.h"

namespace plonx {

/// A location's end of the touch pipeline. Most consumers want the `IntersectionHandler`, which also says what lies
/// under the finger.
class InputHandler final : public Component {
public:
    Event<const InputDataPtr&> OnFingerDown;
    Event<const InputDataPtr&> OnFingerUp;
    /// At most once for each finger in a frame.
    Event<const InputDataPtr&> OnFingerMove;
    Event<const InputDataPtr&> OnFingerHold;

private:
    void Awake() override;
    void Raise(const InputV1Manager::InputEvent& event);
};

}  // namespace plonx
