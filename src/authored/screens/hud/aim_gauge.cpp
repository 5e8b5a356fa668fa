/*
 * Builds a bar that shows a value as a fill along a track, and hands the slider and the fade group
 * to WeaponAimPanel, with the whole gauge transparent and inactive at first.
 */
#include "authored/screens/hud/aim_gauge.h"

#include "authored/screens/kit/shapes.h"
#include "game/hud/aiming/weapon_aim_panel.h"

namespace plonx {

WeaponAimPanel& BuildAimGauge(UiBuilder host) {
    const UiBuilder root = host.Child("WeaponAimPanel").Fill().Fading(0).Hidden();
    // Get relies on the group that Fading(0) has just added.
    root.Get<FadeGroup>().BlocksRays = false;

    const UiBuilder gauge = root.Panel("AimSlider").Size(560, 72).At(Align::Bottom, {0, 50});
    gauge.Icon("target", 48, theme::Accent).At(Align::Right, {-theme::Gap, 0});
    const UiBuilder track = gauge.Child("Track").Size(456, 32).At(Align::Left, {theme::Margin, 0});
    track.Background(theme::Well, PillRadius);
    gauge.Add<UiSlider>().Fill = track.Child("Fill").Fill().Background(theme::Accent, PillRadius);

    auto& panel = root.Add<WeaponAimPanel>();
    panel.AimSlider = gauge;
    panel.CanvasGroup = root;
    return panel;
}

}  // namespace plonx
