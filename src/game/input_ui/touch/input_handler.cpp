/*
 * Splits the manager's single stream of finger events into one event for each kind, starting when
 * the component wakes. The finger's record is passed on as it is, so all listeners read the same
 * one.
 */
#include "game/input_ui/touch/input_handler.h"

#include "game/common/the.h"

namespace plonx {

void InputHandler::Awake() {
    The::InputV1Manager().RaiseEvent.Subscribe(this, &InputHandler::Raise);
}

void InputHandler::Raise(const InputV1Manager::InputEvent& event) {
    switch (event.DeviceEvent) {
        case DeviceEvent::FingerDown:
            return OnFingerDown.Fire(event.Data);
        case DeviceEvent::FingerUp:
            return OnFingerUp.Fire(event.Data);
        case DeviceEvent::FingerMove:
            return OnFingerMove.Fire(event.Data);
        case DeviceEvent::FingerHold:
            return OnFingerHold.Fire(event.Data);
    }
}

}  // namespace plonx
