#pragma once

#include <unordered_map>
#include <vector>

#include "game/input_ui/input/input_event.h"
#include "game/input_ui/touch/input_data.h"

namespace plonx {

class WindowsManager;

enum class DeviceEvent { FingerDown = 0, FingerUp = 1, FingerMove = 2, FingerHold = 3 };

/// The application-wide half of the touch pipeline: it turns touches into finger events for the game.
/// While the pointer is on a widget it holds back every landing, but never a move or a lift. So a consumer must accept
/// those of a finger that it has not seen land.
class InputV1Manager final : public Object {
public:
    struct InputEvent {
        plonx::DeviceEvent DeviceEvent;
        InputDataPtr Data;
    };

    /// An event of the windows, on offer to the game.
    struct RoutedEventArgs {
        plonx::InputEvent InputEvent;
        bool Handled = false;
    };

    explicit InputV1Manager(WindowsManager& windowsManager) : _windowsManager(windowsManager) {}

    Event<const InputEvent&> RaiseEvent;

    bool Enabled() const { return _enabled; }
    /// What happens while it is off is lost.
    void SetEnabled(bool value) { _enabled = value; }

    /// Raises this frame's finger events. It is the last step of the `InputManager`'s tick.
    void Update();
    void OnDeviceKeyDown(DeviceEvent deviceEvent, InputDataPtr data);

    /// Adds a handler that `ProcessEvent` asks, for as long as its owner lives.
    void AddRoutedHandler(const Owner& owner, std::function<void(RoutedEventArgs&)> handler);
    /// Offers the event to the routed handlers in order, until one marks it handled.
    bool ProcessEvent(const plonx::InputEvent& event) const;

private:
    void ReadTouches();

    WindowsManager& _windowsManager;
    Event<RoutedEventArgs&> _raiseRoutedEvent;
    std::vector<InputEvent> _inputEvents;
    std::unordered_map<int, InputDataPtr> _activeTouchesDict;
    bool _enabled = true;
};

}  // namespace plonx
