#include "authored/screens/ads/ads_hud.h"

#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/ingame/ad_absent_controller.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/popups/prolongation_popup.h"

namespace plonx {
namespace {

/// Below the transport tray in the top right corner.
constexpr float BelowTransport = hud::Edge + theme::TouchSize + (2 * hud::Inset) + hud::Seam;
constexpr float CountdownWidth = 520;

AdsPopup& BuildCountdown(UiBuilder window) {
    // Anchored at the right edge: the panel waits beyond it and slides in to its left.
    const UiBuilder panel = window.Child("AdsCountdown").Size(CountdownWidth, theme::TouchSize + 16);
    panel.Rectangle().SetAnchors({1, 1}, {1, 1});
    panel.Rectangle().SetPivot({0.5f, 1});
    panel.Rectangle().SetAnchoredPosition({594, -(BelowTransport + theme::TouchSize + (2 * hud::Inset) + hud::Seam)});
    panel.Background(theme::Panel, hud::Radius).Outline(theme::Accent, hud::Radius).Hidden();
    const UiBuilder text = panel.Label("ADVERTISING STARTS IN 5 SEC", theme::BodyText).Named("Text").Fill(16);
    text.Get<UiText>().ReadsTags = true;

    auto& popup = window.Add<AdsPopup>();
    popup._view = panel.Rectangle();
    popup._text = text.Get<UiText>();
    // Fast enough that the slide arrives within its three seconds.
    popup._animationSpeed = 400;
    return popup;
}

ProlongationPopup& BuildProlongationPopup(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<ProlongationPopup>(host, "ProlongationPopup");
    auto& popup = window.Get<ProlongationPopup>();
    const UiBuilder root = window.Child("Root").Fill();
    root.Backdrop();
    const UiBuilder panel = root.Panel("Panel").Size(720, 480).Column(theme::Gap, 40).StretchChildren();
    panel.Title("TIME WITHOUT ADS").Height(64);
    popup._timerText = panel.Label("Next Ad will be in 4 mins 0 sec").Named("Timer").Height(56).Get<UiText>();
    panel.Paragraph("Watch one advertisement to play ten more minutes without any.", theme::BodyText, theme::Muted)
        .Height(96);
    const UiBuilder buttons = panel.Child("Buttons").Height(theme::TouchSize).Row(theme::Gap).StretchChildren();
    popup._closeButton = widgets::TextButton(buttons, "CloseButton", "Close").Flex().Get<Button>();
    popup._adButton = widgets::TextButton(buttons, "AdButton", "Watch", theme::Accent).Flex().Get<Button>();
    popup._root = root.GetNode();
    popup._popupTemplate = ConfirmationPopupTemplate();
    popup._spawnContainer = host.GetNode();
    root.GetNode().SetActive(false);
    return popup;
}

void BuildNoAdTimeButton(UiBuilder window, ProlongationPopup& popup, AdsPopup& countdown) {
    const UiBuilder tray = hud::Tray(window, "NoAdTimeButton")
                               .Size(theme::TouchSize + (2 * hud::Inset), theme::TouchSize + (2 * hud::Inset));
    tray.At(Align::TopRight, {-hud::Edge, -BelowTransport});
    const UiBuilder button = widgets::IconButton(tray, "NoAdsTimeButton", "ad_free_time").Fill(hud::Inset);
    auto& gui = tray.Add<NoAdTimeButtonGUI>();
    gui._button = button.Get<Button>();
    gui._prolongationPopup = popup;
    gui._animatedObject = tray.Rectangle();
    gui._adsPopup = countdown;
}

}  // namespace

AdsPopup& BuildAdsHud(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow(host, "AdsHud");
    AdsPopup& countdown = BuildCountdown(window);
    ProlongationPopup& popup = BuildProlongationPopup(host);
    BuildNoAdTimeButton(window, popup, countdown);
    return countdown;
}

void BuildAdAbsentController(UiBuilder host) {
    auto& controller = host.Child("AdAbsentController").Size(0, 0).Add<AdAbsentController>();
    controller._root = host.GetNode();
    controller._popupTemplate = ConfirmationPopupTemplate();
}

}  // namespace plonx
