#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace engine {
class UiToggle;
}

namespace plonx {

/// How a held weapon is fired: by spreading two fingers, by a third finger, or by either.
enum class RagdollWeaponInput { Mixed = 0, ThreeFingers = 1, TwoFingers = 2 };

/// The options for firing weapons and for syringes. It puts the stored scheme into effect when it wakes.
class UControlScheme final : public Component {
public:
    static constexpr std::string_view CONTROL_SCHEME_KEY = "ControlScheme";

    Ref<UiToggle> twoFingers;
    Ref<UiToggle> threeFingers;
    Ref<UiToggle> mixedFingers;
    Ref<UiToggle> _autoSyringeInject;

    /// `Mixed` until a widget has loaded the preference.
    static RagdollWeaponInput CurrentRagdollWeaponInput();
    static void SetCurrentRagdollWeaponInput(RagdollWeaponInput scheme);
    /// Whether syringes inject by themselves.
    static bool SyringsAutoInject();
    static void SetSyringsAutoInject(bool value);

    // Switching a scheme's toggle off leaves the scheme as it is.
    void OnTwoFingersChanged(bool value) { OnSchemeChanged(RagdollWeaponInput::TwoFingers, value); }
    void OnThreeFingersChanged(bool value) { OnSchemeChanged(RagdollWeaponInput::ThreeFingers, value); }
    void OnMixedFingersChanged(bool value) { OnSchemeChanged(RagdollWeaponInput::Mixed, value); }
    void OnAutoSyringEffectInjectChanged(bool value) { SetSyringsAutoInject(value); }

    void LoadControlScheme();
    static void SaveControlScheme();

private:
    void Awake() override;
    void OnSchemeChanged(RagdollWeaponInput scheme, bool isOn);
    UiToggle& ToggleOf(RagdollWeaponInput scheme) const;
};

}  // namespace plonx
