/*
 * Lays out the consent screen, with scenery and a logo behind a panel of terms, and returns the
 * popup component once its OK button is set.
 */
#include "authored/screens/consent_screen.h"

#include "authored/screens/kit/ui_builder.h"
#include "game/services/consent/gdpr_popup.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {
namespace {

constexpr float PanelWidth = 1040;
constexpr float PanelPadding = 48;

void AddTerm(const UiBuilder& panel, std::string_view icon, std::string_view text) {
    const auto row = panel.Child("Term").Height(96).Row(theme::Margin);
    row.Icon(icon, theme::IconSize, theme::Teal);
    // The text takes the width that the icon leaves.
    row.Paragraph(text).Flex();
}

// The wording follows the configured address: with none, no request for the country is mentioned.
// Keep both sentences true to what the service does.
const char* WhatLeavesTheDevice() {
    return GDPRService::GeolocationAddress().empty()
               ? "The log stays here. Nothing is sent to us or to anyone else."
               : "The log stays here. The service named in your settings is asked which country you are in.";
}

}  // namespace

GDPRPopup& BuildConsentScreen(Node& window) {
    const auto screen = UiBuilder(window).Fill();
    screen.Picture("Scenery", Sprite::Load("screens/consent_scenery")).Size(2560, theme::ReferenceHeight);
    screen.Picture("Logo", Sprite::Load("brand/logo")).Size(640, 200).At(Align::Top, {0, -56});

    // The offset of -72 lowers the panel from the middle, towards the side away from the logo.
    const auto panel = screen.Panel("PrivacyPopup").Width(PanelWidth).At(Align::Center, {0, -72});
    panel.Column(theme::Gap, PanelPadding).FitHeight();
    panel.Title("Before you play");
    AddTerm(panel, "save", "PLONX keeps your saves, your settings and a short log of how you play on this device.");
    // Chosen once, while the screen is built; a later change of the address does not alter the
    // text.
    AddTerm(panel, "shield", WhatLeavesTheDevice());
    AddTerm(panel, "info", "OK accepts this and allows personalised advertisements, though this version shows none.");

    auto& popup = panel.Add<GDPRPopup>();
    popup._okButton = panel.Button("OkButton", "OK", theme::Accent);
    return popup;
}

}  // namespace plonx
