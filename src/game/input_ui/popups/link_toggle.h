#pragma once

#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/prelude.h"

namespace plonx {

/// The tab of one page of a paged window.
class LinkToggle : public UiToggle {
public:
    /// Carries the tab's number, on a click and on `SwitchStateToggle`.
    Event<int> TutorialHubToggleAction;

    int Number() const { return _number; }
    virtual void SetNumber(int number) { _number = number; }

    void SetStateToggle(bool state) { SetOn(state); }
    void SetToggleGroup(ToggleGroup* group) { SetGroup(group); }
    /// Runs the action and shows the state, without changing whether the toggle is on.
    void SwitchStateToggle(bool state);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void SwitchStateVision(bool /*state*/) {}

private:
    int _number = 0;
};

/// A tab that shows its number: black while it is on, and amber otherwise.
class TutorialHubToggle final : public LinkToggle {
public:
    /// Optional.
    Ref<UiText> _numberPage;

    void SetNumber(int number) override;

private:
    void Awake() override;
    void SwitchStateVision(bool state) override;
};

}  // namespace plonx
