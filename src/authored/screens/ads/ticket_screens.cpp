/*
 * Builds the interface around tickets: the popup that opens an item, the popup for free tickets,
 * the counter of the balance and the tickets window with its offer. The two popups are templates
 * built on a root of their own, while the counter and the window are made directly under a parent.
 * The parts nest: the first popup and the window each hold a counter, and the window's offer holds
 * the template of the free ticket popup. Builders only lay out nodes and hand them to the fields
 * of game components, which carry the behaviour.
 */
#include "authored/screens/ads/ticket_screens.h"

#include "game/ads/tickets/free_skipit_offer.h"
#include "game/ads/tickets/skip_it_popup.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/ads/tickets/tickets_window.h"

namespace plonx {
namespace {

/// Over the HUD and the menu, under the confirmation popups.
constexpr int PopupOrder = 300;
constexpr float PanelWidth = 880;
constexpr float PanelPadding = 40;
constexpr float ButtonHeight = 104;
constexpr float PreviewSize = 280;

/// A dimmed screen with a panel in its middle, which grows with its column.
UiBuilder PopupPanel(Node& root, std::string name) {
    // The root itself becomes the screen, with no child in between. The callers can therefore add
    // their component to the root and have it on the node that also holds the backdrop.
    const UiBuilder screen = UiBuilder(root).Named(std::move(name)).Fill().Floating().OnTop(PopupOrder);
    screen.Backdrop();
    const UiBuilder panel =
        screen.Panel("MainPanel").Tint(theme::Ink).Width(PanelWidth).Column(theme::Margin, PanelPadding).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);
    return panel;
}

UiBuilder CloseButton(UiBuilder panel) {
    // Floating keeps the button out of the panel's column, so it takes no height there. The y axis
    // points up, so the two negative offsets move it left and down from the corner, into the
    // panel.
    return panel.IconButton("CloseButton", "close").Floating().At(Align::TopRight, {-theme::Gap, -theme::Gap});
}

void BuildSkipItPopup(Node& root) {
    const UiBuilder panel = PopupPanel(root, "SkipItPopup");
    auto& popup = UiBuilder(root).Add<SkipItPopup>();
    // The builder is assigned as it is and converts to the type of the field, here and in the
    // fields below.
    popup.mainPanel = panel;
    popup.closeButton = CloseButton(panel);

    panel.Title("Unlock it!").Named("Title");
    // A light ground, on which a picture with ink outlines reads, under the item's own background if it has one.
    const UiBuilder preview = panel.Child("Preview").Height(PreviewSize);
    // The constant is a float, so this is no integer division: 280 * 16 / 9 gives about 498. That
    // fits the 880 - 2 * 40 = 800 inside the panel's padding. Clipping keeps the pictures within
    // the box.
    const UiBuilder showcase = preview.Child("Showcase").Size(PreviewSize * 16 / 9, PreviewSize).Clipped();
    showcase.Background(Lerp(theme::Sky, theme::Paper, 0.6f), theme::CellRadius);
    // Made before the item's picture, so that it is drawn behind it.
    popup.rewardPreviewBackground = showcase.Picture("Background").Fill();
    popup.rewardPreview = showcase.Picture("Picture").Fill(24);
    // The box is 16:9, whatever the shape of the item's picture. Without this the picture would be
    // stretched to it.
    popup.rewardPreview->PreserveAspect = true;
    popup.rewardNameText = panel.Label("", theme::TitleText, theme::Accent).Named("ItemName");

    const UiBuilder balance = panel.Child("Balance").Height(theme::TouchSize);
    popup.skipitCounter = AddTicketCounter(balance, true);

    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    popup.watchAdButton = answers.Button("WatchAdButton", "Watch ad").Height(ButtonHeight).Flex();
    popup.useSkipItButton =
        answers.Button("UseSkipItButton", "Use a ticket", theme::Accent).Height(ButtonHeight).Flex();
}

// The amounts of one and three appear here only as words. No number is passed to the component, so
// a change of the texts alone does not change what the player receives.
void BuildFreeTicketPopup(Node& root) {
    const UiBuilder panel = PopupPanel(root, "FreeTicketPopup");
    auto& popup = UiBuilder(root).Add<FreeTicketPopup>();
    popup._closeButton = CloseButton(panel);
    panel.Title("Free tickets!");
    panel.Icon("ticket", 160, theme::Accent);
    panel.Paragraph("Take one now, or watch an advertisement and take three.", theme::BodyText, theme::Muted)
        .Aligned(Align::Top);
    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    popup._takeButton = answers.Button("TakeButton", "Take 1").Height(ButtonHeight).Flex();
    popup._takeMoreButton =
        answers.Button("TakeMoreButton", "Watch ad: take 3", theme::Accent).Height(ButtonHeight).Flex();
}

/// The offer's panel: one ticket every eight hours.
void BuildFreeOffer(UiBuilder parent) {
    // The offer and its icon each get their own fading group, so the component can dim the icon
    // separately from the whole panel.
    const UiBuilder offer = parent.Child("FreeSkipitOffer").Height(200).Background(theme::Cell).Fading();
    offer.Row(theme::Margin, theme::Margin);
    auto& panel = offer.Add<FreeSkipitOffer>();
    panel._rootCanvasGroup = offer;
    panel._freeTicketPopupPrefab = FreeTicketPopupTemplate();

    const UiBuilder icon = offer.Child("TicketsIcon").Size(128, 128).Fading();
    icon.Icon("ticket", 120, theme::Accent).Fill();
    panel._ticketsIconCanvasGroup = icon;

    const UiBuilder texts = offer.Child("Texts").Flex().Height(152).Column(8);
    texts.Label("Free ticket", theme::TitleText).Named("OfferTitle").Aligned(Align::Left);
    // This row and the "Ready" label are the two states of one place in the column, and both are
    // built visible. The lists below let the component show one and hide the other, while the
    // title is in neither list and stays.
    const UiBuilder closed = texts.Child("Closed").Height(56).Row(theme::Gap);
    // A fixed width for the caption leaves the rest of the row to the timer, so the caption does
    // not move as the digits change.
    closed.Label("Next in", theme::BodyText, theme::Muted).Named("NextIn").Width(112).Aligned(Align::Left);
    panel._cooldownTimer =
        closed.Label("", theme::BodyText, theme::Accent).Named("CooldownTimer").Flex().Aligned(Align::Left);
    const UiBuilder open =
        texts.Label("Ready to take!", theme::BodyText, theme::Grass).Named("Ready").Aligned(Align::Left);
    panel._activeStateObjects = {open};
    panel._inactiveStateObjects = {closed};

    panel._claimTicketsButton = offer.Button("ClaimButton", "Claim", theme::Accent).Size(200, ButtonHeight);
}

}  // namespace

TemplatePtr SkipItPopupTemplate() {
    // The builder takes nothing from its caller, so one template can serve every use.
    return Once([] { return MakeTemplate("SkipItPopup", BuildSkipItPopup); });
}

TemplatePtr FreeTicketPopupTemplate() {
    return Once([] { return MakeTemplate("FreeTicketPopup", BuildFreeTicketPopup); });
}

SkipitCounter& AddTicketCounter(UiBuilder parent, bool pressable) {
    const UiBuilder root = parent.Child("SkipitCounter").Size(296, theme::TouchSize).Background(theme::Cell);
    root.Row(theme::Gap, theme::Gap).Aligned(Align::Center);
    root.Icon("ticket", theme::IconSize, theme::Accent);
    auto& counter = root.Add<SkipitCounter>();
    // The width is fixed at 180, so a balance with fewer or more digits does not shift the icon
    // beside it. The zeros are there until the component writes the count.
    counter._text = root.Label("00000", theme::TitleText).Named("Count").Width(180);
    // Otherwise the button field is left as the component made it, and the counter does not become
    // clickable.
    if (pressable) {
        counter.button = root.Clickable();
    }
    return counter;
}

// Does not use PopupPanel, because the window is a child of the given parent and has an order of
// its own: 300 - 10 = 290. That puts it just under the popups, so the free ticket popup opens over
// it.
TicketsWindow& BuildTicketsWindow(UiBuilder parent) {
    const UiBuilder screen = parent.Child("TicketsWindow").Fill().Floating().OnTop(PopupOrder - 10).Hidden();
    screen.Backdrop();
    auto& window = screen.Add<TicketsWindow>();
    const UiBuilder panel =
        screen.Panel("Panel").Tint(theme::Ink).Width(PanelWidth).Column(theme::Margin, PanelPadding).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);
    window._closeButton = CloseButton(panel);

    panel.Title("Tickets");
    const UiBuilder balance = panel.Child("Balance").Height(theme::TouchSize);
    // Not pressable, since a press would ask for the window that is already open. The window keeps
    // no field for the counter, so the result is dropped.
    AddTicketCounter(balance, false);
    panel.Paragraph("A ticket opens a locked item in place of an advertisement.", theme::BodyText, theme::Muted)
        .Aligned(Align::Top);
    BuildFreeOffer(panel);
    return window;
}

}  // namespace plonx
