/*
 * Each update compares the engine's touches with a table of the fingers in contact, queues a
 * landing, move or lift for what has changed, and then raises the queue in order. Events added
 * through `OnDeviceKeyDown` from elsewhere join the same queue. The routed handlers are a separate
 * path, which answers at once whether an event was handled.
 */
#include "game/input_ui/touch/input_v1_manager.h"

#include "engine/input/input.h"
#include "game/input_ui/windows/windows_manager.h"

namespace plonx {

void InputV1Manager::Update() {
    ReadTouches();
    const bool isOnWidget = static_cast<bool>(_windowsManager.PointedWidget());
    // The queue is emptied before the walk, so an event that a listener adds waits for the next
    // update instead of changing the list under the loop.
    for (const InputEvent& event : std::exchange(_inputEvents, {})) {
        // A listener may switch the manager off halfway, and the rest of the batch is then
        // dropped. Touches are read even while it is off, which keeps the table of fingers
        // current.
        if (!_enabled) {
            return;
        }
        if (event.DeviceEvent != DeviceEvent::FingerDown || !isOnWidget) {
            Errors::Guard("a finger event", [&] { RaiseEvent.Fire(event); });
        }
    }
}

void InputV1Manager::OnDeviceKeyDown(DeviceEvent deviceEvent, InputDataPtr data) {
    _inputEvents.push_back({deviceEvent, std::move(data)});
}

void InputV1Manager::AddRoutedHandler(const Owner& owner, std::function<void(RoutedEventArgs&)> handler) {
    _raiseRoutedEvent.Subscribe(owner, [handler = std::move(handler)](RoutedEventArgs& args) {
        if (!args.Handled) {
            handler(args);
        }
    });
}

bool InputV1Manager::ProcessEvent(const plonx::InputEvent& event) const {
    RoutedEventArgs args{event};
    _raiseRoutedEvent.Fire(args);
    return args.Handled;
}

void InputV1Manager::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        const auto known = _activeTouchesDict.find(touch.Id);
        if (known == _activeTouchesDict.end()) {
            if (touch.InContact()) {
                const auto finger = std::make_shared<InputData>(touch.Id, touch.Position);
                _activeTouchesDict.emplace(touch.Id, finger);
                OnDeviceKeyDown(DeviceEvent::FingerDown, finger);
            }
            continue;
        }
        // This copy keeps the record alive once the lift has erased the table's entry.
        const InputDataPtr finger = known->second;
        if (!touch.InContact()) {
            _activeTouchesDict.erase(known);
            finger->SetTouchPosition(touch.Position);
            OnDeviceKeyDown(DeviceEvent::FingerUp, finger);
        } else if (touch.Phase == TouchPhase::Moved) {
            finger->SetTouchPosition(touch.Position);
            finger->MoveDelta = touch.Delta;
            OnDeviceKeyDown(DeviceEvent::FingerMove, finger);
        }
    }
}

}  // namespace plonx
