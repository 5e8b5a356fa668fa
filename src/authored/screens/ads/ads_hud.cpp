/*
 * Builds the advertising parts of a location's interface: the countdown before an ad, the button
 * and popup for time without ads, the special offer with its badge and popups, and the one-time
 * gift with its confirmation. Each builder lays out its nodes and then hands the buttons, texts
 * and images to a game component that drives them. BuildAdsHud ties them together and returns the
 * countdown for the caller to install. BuildAdAbsentController stands apart, because the main menu
 * uses it as well.
 */
#include "authored/screens/ads/ads_hud.h"

#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/ingame/ad_absent_controller.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/popups/prolongation_popup.h"

namespace plonx {
namespace {

/// Below the transport tray in the top right corner.
constexpr float BelowTransport = hud::Edge + theme::TouchSize + (2 * hud::Inset) + hud::Seam;
constexpr float CountdownWidth = 520;
/// Over the HUD's popups; what was opened, over those that opened it; under the messages.
constexpr int PopupOrder = 160;
// Above the popups at 160, the gift's confirmation at 161 and the save screens at 200.
constexpr int ReceivedOrder = 350;
// The tray is larger than its button by one inset on each side, so filling it with that inset
// leaves the button exactly theme::TouchSize wide and high.
constexpr float TraySize = theme::TouchSize + (2 * hud::Inset);
constexpr float BadgeWidth = 196;
constexpr float BadgeHeight = 148;
/// Low enough that the handles of an object in the corner above it still find room.
constexpr float BadgeTop = 400;

// The component goes on the window and the visible panel is a child. Hiding the panel therefore
// leaves the component's own node active, so it can still bring the panel back.
AdsPopup& BuildCountdown(UiBuilder window) {
    // Anchored at the right edge: the panel waits beyond it and slides in to its left.
    const UiBuilder panel = window.Child("AdsCountdown").Size(CountdownWidth, theme::TouchSize + 16);
    panel.Rectangle().SetAnchors({1, 1}, {1, 1});
    panel.Rectangle().SetPivot({0.5f, 1});
    // The pivot is in the middle of the width, so at 594 the left edge is 594 - 520 / 2 = 334
    // units beyond the right edge of the window and nothing shows. To lie wholly inside, the panel
    // has to travel at least 594 + 260 = 854 units. Its top is level with the ad-free button,
    // which uses the same offset.
    panel.Rectangle().SetAnchoredPosition({594, -BelowTransport});
    panel.Background(theme::Panel, hud::Radius).TakesHits(false).Outline(theme::Accent, hud::Radius);
    panel.GetNode().SetActive(false);
    const UiBuilder text = panel.Label("ADVERTISING STARTS IN 5 SEC", theme::BodyText).Named("Text").Fill(16);
    text.Get<UiText>().ReadsTags = true;

    auto& popup = window.Add<AdsPopup>();
    popup._view = panel.Rectangle();
    popup._text = text.Get<UiText>();
    // Fast enough that the slide arrives within its three seconds.
    popup._animationSpeed = 400;
    return popup;
}

// As with the countdown, the component is on the window while everything visible is under Root,
// which starts hidden. Showing or hiding the popup means switching Root and not the window.
ProlongationPopup& BuildProlongationPopup(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<ProlongationPopup>(host, "ProlongationPopup");
    auto& popup = window.Get<ProlongationPopup>();
    const UiBuilder root = window.Child("Root").Fill().OnTop(PopupOrder);
    root.Backdrop();
    const UiBuilder panel = root.Panel("Panel").Width(720).Column(theme::Gap, 40).StretchChildren().FitHeight();
    panel.Title("TIME WITHOUT ADS").Height(64);
    popup._timerText = panel.Label("Next Ad will be in 4 mins 0 sec").Named("Timer").Height(56).Get<UiText>();
    panel.Paragraph("Watch one advertisement to play ten more minutes without any.", theme::BodyText, theme::Muted)
        .Height(96);
    const UiBuilder buttons = panel.Child("Buttons").Height(theme::TouchSize).Row(theme::Gap).StretchChildren();
    popup._closeButton = widgets::TextButton(buttons, "CloseButton", "Close").Flex().Get<Button>();
    popup._adButton = widgets::TextButton(buttons, "AdButton", "Watch", theme::Accent).Flex().Get<Button>();
    popup._root = root.GetNode();
    popup._popupTemplate = ConfirmationPopupTemplate();
    // Confirmations are spawned under the host and not inside Root, so hiding this popup does not
    // hide them with it.
    popup._spawnContainer = host.GetNode();
    root.GetNode().SetActive(false);
    return popup;
}

// Takes the popup and the countdown as arguments because the button's component holds references
// to both, so they have to be built first.
void BuildNoAdTimeButton(UiBuilder window, ProlongationPopup& popup, AdsPopup& countdown) {
    const UiBuilder tray = hud::Tray(window, "NoAdTimeButton").Size(TraySize, TraySize);
    tray.At(Align::TopRight, {-hud::Edge, -BelowTransport});
    const UiBuilder button = widgets::IconButton(tray, "NoAdsTimeButton", "ad_free_time").Fill(hud::Inset);
    auto& gui = tray.Add<NoAdTimeButtonGUI>();
    gui._button = button.Get<Button>();
    gui._prolongationPopup = popup;
    // The whole tray is animated, and the button inside moves along with it.
    gui._animatedObject = tray.Rectangle();
    gui._adsPopup = countdown;
}

// The badge is a tray with one button in it. The burst, the gift and the timer are children of
// that button, so they move with it.
void BuildOfferBadge(UiBuilder window) {
    const UiBuilder tray = hud::Tray(window, "SpecialOffer").Size(BadgeWidth, BadgeHeight);
    tray.At(Align::TopRight, {-hud::Edge, -BadgeTop});
    const UiBuilder button = widgets::AsButton(tray.Child("OfferButton").Fill(hud::Inset).Background(theme::Cell));
    // It turns about its centre.
    const UiBuilder spin = button.Child("Spin").Size(84, 84).At(Align::Top, {0, -6}).Pivot({0.5f, 0.5f});
    // The picture fills the spinning node and ignores hits, so a tap on it still reaches the
    // button underneath.
    spin.Picture("Burst", Sprite::Load("ads/offer_burst")).Fill().TakesHits(false);
    // Added to the button and not to the spinning node, so it stays upright while the burst turns
    // behind it. The two share a centre: 6 + 84 / 2 and 26 + 44 / 2 both come to 48 below the
    // button's top.
    button.Icon("gift", 44, theme::Paper).At(Align::Top, {0, -26}).TakesHits(false);
    const UiBuilder timer = button.Label("", theme::SmallText, theme::Accent).Named("OfferTimer");
    timer.Between({0, 0}, {1, 0}, {.Left = 4, .Right = 4, .Bottom = 6}).Height(36);
    auto& badge = tray.Add<AdsSpecialOffer>();
    badge._button = button.Get<Button>();
    badge._timer = timer.Get<UiText>();
    badge._animationImage = spin.GetNode();
}

// The template for one unlocked item. The picture is inset by 16 on each side of a 176 cell, which
// leaves 144 for the image, and it keeps its proportions within that square.
TemplatePtr ReceivedItemTemplate() {
    return Once([] {
        return MakeTemplate("ReceivedItem", [](Node& root) {
            const UiBuilder cell = UiBuilder(root).Size(176, 176).Background(theme::Cell);
            cell.Outline(theme::Accent);
            cell.Add<AdsSpecialOfferRecivedItem>()._image = cell.Picture("Image").Fill(16).Get<UiImage>();
            // The builder chain above ends in the image component assigned to _image, so the
            // picture is looked up again by its name to set this.
            cell.Find("Image").Get<UiImage>().PreserveAspect = true;
        });
    });
}

// The row of items is left empty here. The popup is given the row and the cell template, so the
// number of cells can follow the contents of the pack.
void BuildReceivedPopup(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<AdsSpecialOfferRecivedPopup>(host, "AdsSpecialOfferRecivedPopup");
    auto& popup = window.Get<AdsSpecialOfferRecivedPopup>();
    const UiBuilder root = window.Child("Root").Fill().OnTop(ReceivedOrder);
    root.Backdrop();
    const UiBuilder panel = root.Panel("Panel").Width(1040).Column(theme::Gap * 2, 40).StretchChildren().FitHeight();
    panel.Icon("gift", 96, theme::Accent).Height(96);
    panel.Title("UNLOCKED!").Height(64);
    panel.Label("All of these are yours to play with now.", theme::BodyText, theme::Muted).Height(48);
    // The row is as high as one cell of the template, 176, so the two sizes have to change
    // together.
    const UiBuilder items = panel.Child("Items").Height(176).Row(theme::Gap).Aligned(Align::Center);
    popup._rootItems = items.GetNode();
    popup._adsSpecialOfferRecivedItemTemplate = ReceivedItemTemplate();
    popup._okButton =
        widgets::TextButton(panel, "OkButton", "Great!", theme::Accent).Height(theme::TouchSize).Get<Button>();
    popup._rootPopup = root.GetNode();
    root.GetNode().SetActive(false);
}

// The large version of the offer that the badge stands for. It has a timer label of its own, since
// badge and popup are separate components, each with its own reference.
void BuildOfferPopup(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<AdsSpecialOfferPopup>(host, "AdsSpecialOfferPopup");
    auto& popup = window.Get<AdsSpecialOfferPopup>();
    const UiBuilder root = window.Child("Root").Fill().OnTop(PopupOrder);
    root.Backdrop();
    const UiBuilder panel = root.Panel("Panel").Width(760).Column(theme::Gap * 2, 40).StretchChildren().FitHeight();
    panel.Picture("Burst", Sprite::Load("ads/offer_burst")).Height(128).Get<UiImage>().PreserveAspect = true;
    panel.Title("SPECIAL OFFER").Height(64);
    panel.Paragraph("Watch one advertisement and the whole pack is yours.", theme::BodyText, theme::Paper).Height(96);
    // Starts empty and is handed to the popup component, which holds the reference to its text.
    popup._timer = panel.Label("", theme::BodyText, theme::Accent).Named("OfferTimer").Height(48).Get<UiText>();
    const UiBuilder buttons = panel.Child("Buttons").Height(theme::TouchSize).Row(theme::Gap).StretchChildren();
    popup._closeButton = widgets::TextButton(buttons, "OfferCloseButton", "Later").Flex().Get<Button>();
    popup._watchAdsButton =
        widgets::TextButton(buttons, "OfferWatchButton", "Watch", theme::Accent).Flex().Get<Button>();
    popup._root = root.GetNode();
    root.GetNode().SetActive(false);
}

// Builds two windows that belong together: the gift and the question asked before it is given up.
// Here the backdrop and panel sit directly on the window, with no Root child between them as in
// the popups above.
void BuildOneTimeOffer(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<OneTimeItemOfferAdsPopup>(host, "OneTimeItemOfferAdsPopup");
    auto& popup = window.Get<OneTimeItemOfferAdsPopup>();
    window.OnTop(PopupOrder).Backdrop();
    const UiBuilder panel = window.Panel("Panel").Width(720).Column(theme::Gap * 2, 40).StretchChildren().FitHeight();
    panel.Title("A GIFT FOR YOU").Height(64);
    // The picture has no sprite and the name below it no text, as both depend on the item offered.
    popup.itemPreviewImage = panel.Picture("Preview").Height(240).Get<UiImage>();
    popup.itemPreviewImage->PreserveAspect = true;
    popup.itemNameText = panel.Label("", theme::BodyText, theme::Accent).Named("ItemName").Height(48).Get<UiText>();
    const UiBuilder buttons = panel.Child("Buttons").Height(theme::TouchSize).Row(theme::Gap).StretchChildren();
    popup.closeButton = widgets::TextButton(buttons, "GiftCloseButton", "No, thanks").Flex().Get<Button>();
    popup.watchAdsButton = widgets::TextButton(buttons, "GiftWatchButton", "Watch", theme::Accent).Flex().Get<Button>();

    const UiBuilder confirmWindow =
        widgets::AddWindow<OneTimeItemOfferAdsPopupCloseConfirmation>(host, "OneTimeItemOfferCloseConfirmation");
    auto& confirmation = confirmWindow.Get<OneTimeItemOfferAdsPopupCloseConfirmation>();
    // One step above the gift, 161 against 160, so the question and its backdrop cover the popup
    // that opened it.
    confirmWindow.OnTop(PopupOrder + 1).Backdrop();
    const UiBuilder question = confirmWindow.Panel("Panel").Width(720).Column(theme::Gap * 2, 40).StretchChildren();
    question.FitHeight();
    // It opens over the gift, as wide as it, so its rim sets it apart.
    question.Outline(theme::Accent, theme::PanelRadius);
    question.Title("ARE YOU SURE?").Height(64);
    question.Label("This gift will not be offered again.", theme::BodyText, theme::Paper).Height(56);
    const UiBuilder answers = question.Child("Buttons").Height(theme::TouchSize).Row(theme::Gap).StretchChildren();
    confirmation._confirmCloseButton = widgets::TextButton(answers, "ConfirmButton", "Give it up").Flex().Get<Button>();
    confirmation._returnButton =
        widgets::TextButton(answers, "ReturnButton", "Back", theme::Accent).Flex().Get<Button>();
    // Links the gift to its confirmation, which is possible only after both windows have been
    // built.
    popup.closeConfirmationPopup = confirmation;
}

}  // namespace

// The host must already contain GameGUI/Panels/Controls, because the ad-free button and the badge
// are placed in there. The popups go directly under the host.
AdsPopup& BuildAdsHud(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow(host, "AdsHud");
    AdsPopup& countdown = BuildCountdown(window);
    ProlongationPopup& popup = BuildProlongationPopup(host);
    // The buttons go with the rest of the HUD's controls, and under every panel that opens over them.
    const UiBuilder controls = host.Find("GameGUI/Panels/Controls");
    // The countdown and the popup were built first because this button's component refers to both.
    BuildNoAdTimeButton(controls, popup, countdown);
    BuildOfferBadge(controls);
    // Each call moves its node to the front of the sibling list, so the later one wins: the result
    // is NoAdTimeButton, SpecialOffer and then the other controls. Earlier siblings are drawn
    // first, which puts both beneath the rest. The names must match those given to the trays.
    controls.Find("SpecialOffer").GetNode().SetAsFirstSibling();
    controls.Find("NoAdTimeButton").GetNode().SetAsFirstSibling();
    BuildOfferPopup(host);
    BuildReceivedPopup(host);
    BuildOneTimeOffer(host);
    return countdown;
}

// The node has no size, so it covers nothing on the screen and exists to carry the component. The
// root it is given is the window host, in the main menu as well as in a location.
void BuildAdAbsentController(UiBuilder host) {
    auto& controller = host.Child("AdAbsentController").Size(0, 0).Add<AdAbsentController>();
    controller._root = host.GetNode();
    controller._popupTemplate = ConfirmationPopupTemplate();
}

}  // namespace plonx
