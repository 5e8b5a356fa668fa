/*
 * Checks how the blocker turns a strategy's availability status into a cover, a text and a placed
 * button. Init binds the strategy to a list item and applies its status; ValidateCall on the
 * strategy makes the blocker read the status again. Buttons are placed under the synchropanel's
 * target instead of inside the cell, and follow the cell from there. One blocker is bound again
 * and again, so each Init has to undo what the one before it left.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/input_ui/sizing/synchropanel.h"

namespace plonx {
namespace {

using testing::ElementsAre;

/// Answers with the status it is given, and counts the presses of each button.
class FixedStrategy final : public IUiViewItemAdsBlockerStrategy {
public:
    // The fields stay public and changeable, so a test can switch the status after binding and
    // then fire ValidateCall.
    explicit FixedStrategy(AvailabilityParams status, bool showButtons = true)
        : Status(status), ShowButtons(showButtons) {}

    bool ShowRewardButtons() const override { return ShowButtons; }
    AvailabilityParams GetObjectAvailabilityStatus() const override { return Status; }
    void OnAdsButtonClicked() override { ++AdsPresses; }
    void OnRewardButtonClicked() override { ++RewardPresses; }

    AvailabilityParams Status;
    bool ShowButtons;
    int AdsPresses = 0;
    int RewardPresses = 0;
};

/// A button that stands this far from the item's place.
TemplatePtr ButtonTemplate(std::string name, Vec2 offset = {}) {
    // The offset is captured by value, because the builder may run after this function has
    // returned.
    return MakeTemplate(std::move(name), [offset](Node& root) {
        UiRect::Of(root).SetAnchoredPosition(offset);
        root.AddComponent<UiButton>();
    });
}

// Builds one list with a target for the placed buttons and a cell with its blocker, wired by hand.
// Every lock change that the blocker reports is collected in order.
class AdsBlockerTest : public testing::Test {
protected:
    AdsBlockerTest() {
        Node& list = Scenes::Persistent().AddRoot("List");
        UiRect::Of(list);
        synchropanel = &list.AddComponent<Synchropanel>();
        Node& target = list.AddChild("Target");
        synchropanel->target = UiRect::Of(target);
        Node& cell = list.AddChild("Cell");
        UiRect::Of(cell);
        item = &cell.AddComponent<ListViewItem>();
        Node& content = cell.AddChild("Content");
        blocker = &content.AddComponent<UiViewItemAdsBlocker>();
        blocker->blockerView = content.AddChild("Cover");
        blocker->lockButton = blocker->blockerView->AddChild("LockButton").AddComponent<UiButton>();
        blocker->lockDescriptionText = blocker->blockerView->AddChild("LockText").AddComponent<UiText>();
        blocker->AdsObjectDataButtonPrefab = ButtonTemplate("AdsButton");
        blocker->_rewardButtonPrefab = ButtonTemplate("DailyButton");
        blocker->OnLockStatusChanged.Subscribe(RunOwner(), [this](bool locked) { changes.push_back(locked); });
    }

    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (const Node* child : synchropanel->target->GetNode().Children()) {
            // A removed button can stay among the children until the frame ends, so nodes already
            // on their way out are left out.
            if (!child->IsBeingDestroyed()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    // Declared first, so the runtime exists before the constructor's body adds nodes. The pointers
    // below do not own anything; their nodes belong to the scene.
    Runtime run;
    Synchropanel* synchropanel = nullptr;
    ListViewItem* item = nullptr;
    UiViewItemAdsBlocker* blocker = nullptr;
    std::vector<bool> changes;
};

TEST_F(AdsBlockerTest, TheFirstLockThatHoldsDecidesTheCoverItsTextAndWhatItsButtonsDo) {
    // The first two rows combine flags to pin the order: the advertisement lock beats the daily
    // reward, and a consumable flag alone locks nothing. A locked row expects two presses, one
    // through the cover's own button and one through the placed button.
    const struct {
        AvailabilityParams Status;
        bool Locked;
        const char* Text;
        const char* Placed;
        int AdsPresses;
        int RewardPresses;
    } cases[] = {
        {AvailabilityParams::BlockedByRewardedAds | AvailabilityParams::BlockedByIsDailyReward, true, "",
         "AdsButton(Clone)", 2, 0},
        {AvailabilityParams::BlockedByIsDailyReward | AvailabilityParams::IsConsumable, true, "DAILY REWARD",
         "DailyButton(Clone)", 0, 2},
        {AvailabilityParams::IsConsumable, false, "", nullptr, 0, 0},
        {AvailabilityParams::NoExtraParams, false, "", nullptr, 0, 0},
    };
    for (const auto& test : cases) {
        const auto strategy = std::make_shared<FixedStrategy>(test.Status);
        blocker->Init(strategy, item, nullptr, synchropanel, nullptr);
        // Lets the button of the previous row go, so that the first child below is the one placed
        // for this row.
        run.RunFrame();
        EXPECT_EQ(blocker->IsEnabled(), test.Locked);
        EXPECT_EQ(blocker->blockerView->IsActiveSelf(), test.Locked);
        EXPECT_EQ(blocker->lockDescriptionText->Text(), test.Text);
        EXPECT_EQ(Placed(), test.Placed ? std::vector<std::string>{test.Placed} : std::vector<std::string>{});
        // Fired for unlocked rows too, where the press must reach neither counter.
        blocker->lockButton->OnClick.Fire();
        if (!Placed().empty()) {
            synchropanel->target->GetNode().Children().front()->GetComponent<UiButton>()->OnClick.Fire();
        }
        EXPECT_EQ(strategy->AdsPresses, test.AdsPresses);
        EXPECT_EQ(strategy->RewardPresses, test.RewardPresses);
    }
    // Of the statuses above, none hides the item itself.
    EXPECT_TRUE(item->GetNode().IsActiveSelf());
}

TEST_F(AdsBlockerTest, InitTellsTheItemUnlockedFirstAndBindingAgainLeavesOneSubscription) {
    const auto locked = std::make_shared<FixedStrategy>(AvailabilityParams::BlockedByRewardedAds, false);
    blocker->Init(locked, item, nullptr, synchropanel, nullptr);
    blocker->Init(locked, item, nullptr, synchropanel, nullptr);
    // Each Init reports unlocked and then the real state, so two calls give four entries, even
    // though the second binds the same strategy.
    EXPECT_THAT(changes, ElementsAre(false, true, false, true));
    // A second subscription would make one ValidateCall apply the status twice.
    EXPECT_EQ(locked->ValidateCall.SubscriberCount(), 1u);
    EXPECT_TRUE(Placed().empty()) << "a strategy without reward buttons places none";

    // Changing the field does nothing by itself; the blocker looks again only when ValidateCall
    // fires.
    locked->Status = AvailabilityParams::NoExtraParams;
    locked->ValidateCall.Fire();
    EXPECT_FALSE(blocker->IsEnabled());
    EXPECT_EQ(changes.back(), false);

    blocker->Init(std::make_shared<FixedStrategy>(AvailabilityParams::NoExtraParams), item, nullptr, synchropanel,
                  nullptr);
    // Binding another strategy lets go of the old one, so its later calls can no longer change
    // this item.
    EXPECT_EQ(locked->ValidateCall.SubscriberCount(), 0u);
}

// This status hides the whole item and leaves the blocker disabled. A later unlocked status does
// not bring the item back, so code that reuses an item must show it again itself.
TEST_F(AdsBlockerTest, AnItemHeldBackByTheOneTimeOfferIsHiddenAndStaysSo) {
    blocker->Init(std::make_shared<FixedStrategy>(AvailabilityParams::BlockedByOneTimeOffer), item, nullptr,
                  synchropanel, nullptr);
    EXPECT_FALSE(item->GetNode().IsActiveSelf());
    EXPECT_FALSE(blocker->IsEnabled());
    blocker->Init(std::make_shared<FixedStrategy>(AvailabilityParams::NoExtraParams), item, nullptr, synchropanel,
                  nullptr);
    EXPECT_FALSE(item->GetNode().IsActiveSelf()) << "only a rebuilt list shows it again";
}

TEST_F(AdsBlockerTest, PlacedButtonsFollowTheItemAndGoWithTheUnlock) {
    UiRect& cell = UiRect::Of(item->GetNode());
    cell.SetPivot({0, 0.5f});
    cell.SetAnchoredPosition({0, -300});
    // Set before Init, since the button is made from the template during that call.
    blocker->AdsObjectDataButtonPrefab = ButtonTemplate("AdsButton", {460, 0});
    blocker->Init(std::make_shared<FixedStrategy>(AvailabilityParams::BlockedByRewardedAds), item, nullptr,
                  synchropanel, nullptr);
    // Read without running a frame, because Init has already placed the button. The reference must
    // not be used after Disable and the frame that follows, which remove the node.
    Node& placed = *synchropanel->target->GetNode().Children().front();
    run.RunFrames(2);
    // The cell's position plus the template's own offset: 0 + 460 across and -300 + 0 up. The
    // pivot is taken over from the cell, as an offset measured from another pivot would land
    // elsewhere.
    EXPECT_EQ(UiRect::Of(placed).AnchoredPosition(), Vec2(460, -300));
    EXPECT_EQ(UiRect::Of(placed).Pivot(), Vec2(0, 0.5f));

    blocker->Disable();
    run.RunFrame();
    EXPECT_TRUE(Placed().empty());
}

}  // namespace
}  // namespace plonx
