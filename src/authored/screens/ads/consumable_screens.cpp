/*
 * Builds the widgets for locked and limited items: a button template, a badge for the uses left,
 * and two popups. Both popups start from PopupPanel, which returns the inner panel, while their
 * game component goes one node higher, on the full screen. From there each builder makes its child
 * nodes and stores pointers to them in the component's fields, with texts and pictures left empty
 * for the component to fill. The rows of the locked items popup are not built with it: it gets a
 * template and a parent node for them.
 */
#include "authored/screens/ads/consumable_screens.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"

namespace plonx {
namespace {

/// Over the HUD, under the calendar, which a row may open over it.
constexpr int PopupOrder = 150;
constexpr float PanelWidth = 960;
constexpr float PanelPadding = 40;
constexpr float RowHeight = 128;
// The popups' buttons use this whole height, while the button in a row takes 16 less: 80 of the
// row's 128, which leaves 48 free.
constexpr float ButtonHeight = 96;

// Returns the panel and not the screen, since callers mostly add content to the panel. They reach
// the screen as the panel's parent, so a node put between the two would move their component away
// from the backdrop.
UiBuilder PopupPanel(UiBuilder host, std::string name) {
    const UiBuilder screen = host.Child(std::move(name)).Fill().Floating().OnTop(PopupOrder);
    screen.Backdrop();
    const UiBuilder panel =
        screen.Panel("MainPanel").Tint(theme::Ink).Width(PanelWidth).Column(theme::Margin, PanelPadding).FitHeight();
    panel.Outline(theme::Accent, theme::PanelRadius);
    return panel;
}

/// A look of the row's button for one reason to be locked.
LockedObjectDependencyItemButtonViewTuple ButtonLook(UiBuilder button, std::string name, AvailabilityParams reason,
                                                     std::string_view icon, std::string_view text) {
    // Each look fills the whole button, so the three made for a row lie over one another and
    // nothing here hides any of them. They take no hits, so a press reaches the button beneath
    // whichever look is shown.
    const UiBuilder look = button.Child(std::move(name)).Fill().Row(theme::Gap / 2, theme::Gap).TakesHits(false);
    look.Aligned(Align::Center);
    look.Icon(icon, 40, theme::Ink);
    const UiBuilder label = look.Label(text, theme::SmallText, theme::Ink).FitWidth();
    // The reason travels with its node and its text, so a look can be found by the reason why the
    // item is locked and its wording changed without a search through the nodes.
    return {.AvailabilityParams = reason, .View = look.GetNode(), .ButtonText = label.Get<UiText>()};
}

// The body of the row template, so it knows no particular item: the picture and the name stay
// empty, and the component on the row's root holds what is needed to fill them.
void BuildRow(Node& root) {
    const UiBuilder row = UiBuilder(root).Height(RowHeight).Background(theme::Cell).Row(theme::Margin, theme::Gap);
    auto& item = row.Add<LockedObjectDependencyItem>();
    // A square of 128 - 32 = 96, which leaves 32 of the row's height free.
    const UiBuilder picture = row.Picture("Preview").Size(RowHeight - 32, RowHeight - 32);
    item.itemPreview = picture.Get<UiImage>();
    // The name flexes, so it takes the width left between the picture of fixed size and the button
    // of 320.
    item.itemNameText = row.Label("", theme::TitleText, theme::Accent).Named("Status").Flex().Get<UiText>();
    const UiBuilder button = row.Child("ActionButton").Size(320, ButtonHeight - 16).Background(theme::Accent);
    item.viewAdsButton = button.Clickable().Get<UiButton>();
    // A reason without an entry here has no look in the row. A new one needs its own ButtonLook
    // call, with a node name that differs from the others.
    item.buttonViewsList = {
        ButtonLook(button, "WatchAd", AvailabilityParams::BlockedByRewardedAds, "play", "UNLOCK"),
        ButtonLook(button, "DailyReward", AvailabilityParams::BlockedByIsDailyReward, "gift", "CALENDAR"),
        ButtonLook(button, "MoreUses", AvailabilityParams::IsConsumable, "play", "GET 1 NOW"),
    };
}

}  // namespace

// The offset is captured by value, because the template may run its builder after this call has
// returned. A radius of 36 is half the side of 72, which turns the square into a disc.
TemplatePtr MoreUsesButton(std::string name, Vec2 offset) {
    return MakeTemplate(std::move(name), [offset](Node& root) {
        const UiBuilder button = UiBuilder(root).Size(72, 72).Background(theme::Accent, 36).Clickable();
        // The icon lies over the button, so it must let hits through or it would cover the middle
        // of the button.
        button.At(Align::Center, offset).Icon("play", 40, theme::Ink).TakesHits(false);
    });
}

// The discs are stacked in the order of their creation: the ring, then the face, then the amount.
// With a size of 50 the face is 40 across, so 5 of the ring stay visible all round. Made the other
// way about, the ring would cover the face.
UiConsumableObjectListView& AddUsesBadge(UiBuilder parent, float size, Align place, Vec2 offset,
                                         TemplatePtr moreUsesButton) {
    const UiBuilder badge = parent.Child("Uses").Size(size, size).Floating().At(place, offset).TakesHits(false);
    auto& uses = badge.Add<UiConsumableObjectListView>();
    const UiBuilder ring = badge.Disc("Timer", size, theme::Teal);
    // Sets only where a partly filled ring begins and which way it runs. How much of it is filled
    // is left to the component, through timerImage.
    ring.Get<UiImage>().FillFrom = FillFrom::TopClockwise;
    uses.timerImage = ring.Get<UiImage>();
    badge.Disc("Face", size * 0.8f, theme::Accent).At(Align::Center);
    uses.currentAmountText = badge.Label("", theme::SmallText, theme::Ink).Named("Amount").Fill().Get<UiText>();
    // Without a template from the caller this stores null, the default of the parameter.
    uses._rewardButtonPrefab = std::move(moreUsesButton);
    // Comes last, when the children and the fields are complete. The component stays on the node
    // while it is off, so the returned reference can still be used.
    badge.GetNode().SetActive(false);
    return uses;
}

void BuildLockedDependenciesPopup(UiBuilder host) {
    const UiBuilder panel = PopupPanel(host, "LockedObjectsDependenciesPopup");
    // The component sits on the screen, so switching its node off takes the backdrop away together
    // with the panel.
    auto& popup = UiBuilder(*panel.GetNode().Parent()).Add<LockedObjectsDependenciesPopup>();
    popup.titleTmp = panel.Title("").Named("Title").Tint(theme::Accent).Get<UiText>();
    popup.subtitleTmp = panel.Paragraph("", theme::BodyText).Named("Subtitle").Get<UiText>();
    const UiBuilder rows = panel.Child("Rows").Column(theme::Gap).FitHeight();
    // This node is only for the spawned rows. It fits its height to them and the panel fits its
    // own in turn, so a longer list makes the popup taller.
    popup._spawnParent = rows.GetNode();
    // Fits Once because the template depends on no argument. MoreUsesButton takes a name and an
    // offset, so it makes a new template at each call.
    popup._itemPrefab = Once([] { return MakeTemplate("LockedObjectRow", BuildRow); });
    popup._closeButton = panel.Button("CloseButton", "Close").Height(ButtonHeight).Get<UiButton>();
}

void BuildNotEnoughItemsPopup(UiBuilder host) {
    const UiBuilder panel = PopupPanel(host, "NotEnoughItemsPopup");
    auto& popup = UiBuilder(*panel.GetNode().Parent()).Add<NotEnoughItemsPopup>();
    panel.Title("Out of uses").Named("Title").Tint(theme::Accent);
    const UiBuilder picture = panel.Picture("Item").Size(240, 240);
    popup.itemImage = picture.Get<UiImage>();
    popup.currentAmountText = panel.Label("", theme::TitleText).Named("Amount").Get<UiText>();
    popup.timerText = panel.Label("", theme::BodyText, theme::Muted).Named("Timer").Get<UiText>();
    // Both answers flex, so they share the width of the row.
    const UiBuilder answers = panel.Child("Answers").Height(ButtonHeight).Row(theme::Margin);
    popup.closeButton = answers.Button("CloseButton", "Close").Height(ButtonHeight).Flex().Get<UiButton>();
    const UiBuilder more = answers.Button("GetMoreButton", "", theme::Accent).Height(ButtonHeight).Flex();
    popup.getMoreButton = more.Get<UiButton>();
    // The button is made with an empty label, whose text component sits on a child node. The
    // search includes inactive nodes, so it does not depend on whether the button is shown at this
    // moment.
    popup.getButtonText = more.GetNode().GetComponentInChildren<UiText>(Inactive::Include);
}

}  // namespace plonx
