#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on or off. It is selected while it is on.
class UiToggle : public Control {
public:
    /// Active only while it is on. Optional.
    Ref<Node> Mark;
    /// Slides to the left edge of its parent when off and to the right edge when on. Optional.
    Ref<UiRect> Knob;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Notifies at once, and only on a change. In a group, the toggle that was on goes off first.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    ToggleGroup* Group() const;
    /// Null leaves the group.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void Show(bool animate);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// False keeps the toggle that is on from being switched off, except by another coming on.
    bool AllowsAllOff = true;

    /// Null when all are off.
    UiToggle* ActiveToggle() const;
    void SwitchAllOff(bool notify = true);

private:
    friend class UiToggle;

    void SwitchOthersOff(const UiToggle* kept, bool notify);

    std::vector<Ref<UiToggle>> _toggles;
};

}  // namespace engine
