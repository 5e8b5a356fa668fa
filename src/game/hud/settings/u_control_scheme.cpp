/*
 * Lets the player pick one of three firing schemes and switch automatic syringe injection. The
 * current scheme lives in one value per run, which the static accessors share, and the preference
 * carries it over to the next run. Switching a scheme's toggle on switches the others off, sets
 * the value and stores it.
 */
#include "game/hud/settings/u_control_scheme.h"

#include "engine/ui/controls/ui_toggle.h"
#include "game/common/utilities/player_prefs_extensions.h"

namespace plonx {

namespace {

constexpr std::string_view AutoInjectKey = "SyringsAutoInject";

struct CurrentScheme {
    RagdollWeaponInput Value = RagdollWeaponInput::Mixed;
};

}  // namespace

RagdollWeaponInput UControlScheme::CurrentRagdollWeaponInput() {
    return PerRun<CurrentScheme>().Value;
}

void UControlScheme::SetCurrentRagdollWeaponInput(RagdollWeaponInput scheme) {
    PerRun<CurrentScheme>().Value = scheme;
}

bool UControlScheme::SyringsAutoInject() {
    return PlayerPrefsExtensions::GetBool(AutoInjectKey);
}

void UControlScheme::SetSyringsAutoInject(bool value) {
    PlayerPrefsExtensions::SetBool(AutoInjectKey, value);
}

void UControlScheme::LoadControlScheme() {
    if (Preferences::HasKey(CONTROL_SCHEME_KEY)) {
        SetCurrentRagdollWeaponInput(static_cast<RagdollWeaponInput>(Preferences::GetInt(CONTROL_SCHEME_KEY)));
    } else {
        // Goes through the handler, so that the default is stored as well and the next load finds
        // the key.
        OnMixedFingersChanged(true);
    }
    ToggleOf(CurrentRagdollWeaponInput()).SetOn(true);
    _autoSyringeInject->SetOn(SyringsAutoInject());
}

void UControlScheme::SaveControlScheme() {
    Preferences::SetInt(CONTROL_SCHEME_KEY, static_cast<int>(CurrentRagdollWeaponInput()));
    Preferences::Flush();
}

void UControlScheme::Awake() {
    twoFingers->OnValueChanged.Subscribe(this, &UControlScheme::OnTwoFingersChanged);
    threeFingers->OnValueChanged.Subscribe(this, &UControlScheme::OnThreeFingersChanged);
    mixedFingers->OnValueChanged.Subscribe(this, &UControlScheme::OnMixedFingersChanged);
    _autoSyringeInject->OnValueChanged.Subscribe(this, &UControlScheme::OnAutoSyringEffectInjectChanged);
    // Loaded after subscribing, so that the handlers hear the toggles change as the stored choices
    // are shown.
    LoadControlScheme();
}

void UControlScheme::OnSchemeChanged(RagdollWeaponInput scheme, bool isOn) {
    // Switching the other toggles off below raises their events, which come back here with false.
    // Without this check, each of them would select the very scheme that is being left.
    if (!isOn) {
        return;
    }
    for (const Ref<UiToggle>& toggle : {twoFingers, threeFingers, mixedFingers}) {
        if (toggle != &ToggleOf(scheme)) {
            toggle->SetOn(false);
        }
    }
    SetCurrentRagdollWeaponInput(scheme);
    SaveControlScheme();
}

UiToggle& UControlScheme::ToggleOf(RagdollWeaponInput scheme) const {
    switch (scheme) {
        case RagdollWeaponInput::ThreeFingers:
            return *threeFingers;
        case RagdollWeaponInput::TwoFingers:
            return *twoFingers;
        // Covers `Mixed` and also a stored number that is no scheme: the preference is cast
        // without a check, so a 7 would end up here.
        default:
            return *mixedFingers;
    }
}

}  // namespace plonx
