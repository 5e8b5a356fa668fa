/*
 * Switches toggles on and off and keeps a group down to one that is on. Public setters and clicks
 * pass through `Set`, which enforces the group's rule against switching the last one off. `Change`
 * then stores the state, updates the visuals, has the group switch the others off and notifies
 * last. The group calls `Change` directly, since the rule would otherwise stop it from switching
 * off the toggle being replaced.
 */
#include "engine/ui/controls/ui_toggle.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float SlideSeconds = 0.12f;
constexpr std::string_view SlideProperty = "slide";

void PutKnobAt(UiRect& knob, float fraction) {
    // Anchor and pivot move together, so the knob's left edge meets its parent's at 0 and its
    // right edge at 1.
    knob.SetAnchors({fraction, knob.AnchorMin().y}, {fraction, knob.AnchorMax().y});
    knob.SetPivot({fraction, knob.Pivot().y});
}

void SlideKnob(UiRect& knob, float end, bool animate) {
    // An earlier slide would compete for the same anchors. The new one starts from wherever the
    // knob was left.
    Tween::KillAll(knob, SlideProperty);
    if (!animate) {
        PutKnobAt(knob, end);
        return;
    }
    const auto get = [&knob] { return knob.Pivot().x; };
    Tween::To(knob, SlideProperty, get, [&knob](float fraction) { PutKnobAt(knob, fraction); }, end, SlideSeconds);
}

}  // namespace

void UiToggle::SetOn(bool on) {
    Set(on, true);
}

void UiToggle::SetOnSilently(bool on) {
    Set(on, false);
}

ToggleGroup* UiToggle::Group() const {
    return _group.Get();
}

void UiToggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        // Leaving before joining keeps a toggle from being listed twice when it is given its own
        // group again.
        std::erase(_group->_toggles, this);
    }
    _group = group;
    if (!group) {
        return;
    }
    std::erase(group->_toggles, nullptr);
    group->_toggles.emplace_back(this);
    // A toggle that joins while on wins over the one already on, whose listeners are told.
    if (_isOn) {
        group->SwitchOthersOff(this, true);
    }
}

void UiToggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        SetOn(!_isOn);
    }
}

void UiToggle::OnEnable() {
    Control::OnEnable();
    Show(false);
}

void UiToggle::Set(bool on, bool notify) {
    if (on || !_group || _group->AllowsAllOff) {
        Change(on, notify);
    }
}

void UiToggle::Change(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    // Must be set before the group is called, because `SwitchOthersOff` stops as soon as the kept
    // toggle is no longer on.
    _isOn = on;
    Show(IsActiveAndEnabled());
    if (on && _group) {
        _group->SwitchOthersOff(this, notify);
    }
    // A listener of the toggle that went off may have changed this one again, and told of that.
    if (notify && _isOn == on) {
        OnValueChanged.Fire(on);
    }
}

void UiToggle::Show(bool animate) {
    SetSelected(_isOn);
    if (Mark) {
        Mark->SetActive(_isOn);
    }
    if (Knob) {
        SlideKnob(*Knob, _isOn ? 1 : 0, animate);
    }
}

UiToggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<UiToggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) {
            return toggle.Get();
        }
    }
    return nullptr;
}

void ToggleGroup::SwitchAllOff(bool notify) {
    SwitchOthersOff(nullptr, notify);
}

void ToggleGroup::SwitchOthersOff(const UiToggle* kept, bool notify) {
    // A copy, since listeners may change the group.
    for (const Ref<UiToggle>& toggle : std::vector(_toggles)) {
        // Without a kept toggle all go off, even where `AllowsAllOff` is false.
        if (toggle && toggle != kept && (!kept || kept->IsOn())) {
            toggle->Change(false, notify);
        }
    }
}

}  // namespace engine
