/*
 * Holds the contents of the reward calendar and builds the window and the HUD button that present
 * it. The window is made without day tiles or page tabs: BuildRewardScroller gives RewardScroller
 * the templates for them, along with the parents, arrows, highlight and texts that it works with.
 * The calendar is a separate function, and the window's builder does not read it. Both tile
 * templates come from BuildTile and differ in width alone.
 */
#include "authored/screens/rewards/daily_rewards.h"

#include "authored/screens/kit/widget_kit.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/input_ui/popups/link_toggle.h"

namespace plonx {
namespace {

constexpr int CalendarOrder = 160;
constexpr Vec2 TileSize{256, 344};
constexpr float TileGap = theme::Gap;
constexpr int TilesInView = 4;
// Four tiles of 256 and the three gaps between them, with 80 more at each side: 1184 plus three
// gaps. The scroller's width further down repeats the first part of this sum, so the two must
// change together.
constexpr float PanelWidth = (TileSize.x * TilesInView) + (TileGap * (TilesInView - 1)) + (2 * 80);
constexpr float ButtonHeight = 96;

// Fills a template's root with an empty tile and points RewardUI at its parts. The texts are blank
// and the image has no sprite, so a tile means nothing until it is given a reward. Only the width
// varies; the height is that of TileSize, so that both kinds line up in one row.
void BuildTile(Node& root, float width) {
    const UiBuilder tile = UiBuilder(root).Size(width, TileSize.y);
    auto& view = tile.Add<RewardUI>();
    const UiBuilder back = tile.Child("Back").Fill().Background(theme::Cell, theme::CellRadius);
    view._back = back.Get<UiImage>();
    view._collectableBack = theme::Cell;
    view._collectedBack = theme::Grass;
    // The column covers the whole tile, so it must let touches through to what lies behind it.
    const UiBuilder column = tile.Child("Column").Fill().Column(theme::Gap / 2, theme::Gap).TakesHits(false);
    view._title = column.Label("", theme::BodyText).Named("Title").Height(48).Get<UiText>();
    const UiBuilder picture = column.Picture("Image").Flex();
    // The pictures differ in shape and the image takes whatever height the two texts leave.
    // Without this they would be stretched to that space.
    picture.Get<UiImage>().PreserveAspect = true;
    view._image = picture.Get<UiImage>();
    view._dayTime = column.Label("", theme::BodyText, theme::Accent).Named("DayLabel").Height(48).Get<UiText>();
}

TemplatePtr TileTemplate() {
    return Once([] { return MakeTemplate("RewardDay", [](Node& root) { BuildTile(root, TileSize.x); }); });
}

// As wide as two plain tiles and the gap between them, 512 plus one gap, so that it fills exactly
// two places in the row and keeps to the same grid.
TemplatePtr DoubledTileTemplate() {
    return Once(
        [] { return MakeTemplate("RewardFinalDay", [](Node& root) { BuildTile(root, (TileSize.x * 2) + TileGap); }); });
}

TemplatePtr TabTemplate() {
    return Once([] {
        return MakeTemplate("RewardTab", [](Node& root) {
            // The radius of 28 is half the side of 56, which makes the tab a disc.
            const UiBuilder tab = UiBuilder(root).Size(56, 56).Background(theme::Cell, 28);
            tab.Add<TutorialHubToggle>()._numberPage = tab.Label("", theme::SmallText);
        });
    });
}

SpritePtr Picture(const char* name) {
    return Sprite::Load(name);
}

}  // namespace

// The two lists are joined by Id: entry 5 grants "cow", and sprite 5 supplies its picture and the
// title "Cows". A new day needs a line in both lists under the same Id. Ids count from 0, so the
// eighth day is 7, and it alone is marked IsFinal.
std::shared_ptr<const DailyRewardHolder> DailyRewardCalendar() {
    return Once([] {
        auto holder = std::make_shared<DailyRewardHolder>();
        holder->RewardEntries = {
            {0, "saucer", RewardType::Object},
            {1, std::string(DailyRewardConstants::UfoMagneticId), RewardType::ObjectFunction},
            {2, "chicken", RewardType::Object},
            {3, std::string(DailyRewardConstants::UfoLaserId), RewardType::ObjectFunction},
            {4, "baby", RewardType::Object},
            {5, "cow", RewardType::Object},
            {6, "alien_ragdoll", RewardType::Object},
            {7, "area51", RewardType::Parallax},
        };
        holder->RewardSprites = {
            {.Id = 0, .SpritePreview = Picture("vehicles/saucer"), .Title = "Flying Saucer"},
            {.Id = 1, .SpritePreview = Picture("rewards/magnet"), .Title = "Magnet Ray"},
            {.Id = 2, .SpritePreview = Picture("animals/chicken_walk_1"), .Title = "Chickens"},
            {.Id = 3, .SpritePreview = Picture("rewards/laser"), .Title = "Laser Ray"},
            {.Id = 4, .SpritePreview = Picture("playroom/baby"), .Title = "Babies"},
            {.Id = 5, .SpritePreview = Picture("animals/cow"), .Title = "Cows"},
            {.Id = 6, .SpritePreview = Picture("characters/alien"), .Title = "Alien"},
            {.Id = 7, .SpritePreview = Picture("rewards/area51"), .Title = "Area 51", .IsFinal = true},
        };
        // The explicit type turns the pointer into one to const, so that those who share the
        // holder cannot change it through what they receive.
        return std::shared_ptr<const DailyRewardHolder>(holder);
    });
}

// The component sits on the same node that it keeps as mainPanel, and that node is switched off
// before the function returns. Showing the calendar therefore means activating that node. The
// returned reference is good only as long as the node lives.
RewardScroller& BuildRewardScroller(UiBuilder host) {
    const UiBuilder screen = host.Child("RewardScroller").Fill().Floating().OnTop(CalendarOrder);
    screen.Backdrop();
    auto& window = screen.Add<RewardScroller>();
    window.mainPanel = screen.GetNode();
    const UiBuilder panel = screen.Panel("Panel").Tint(theme::Ink).Width(PanelWidth);
    panel.Column(theme::Margin, 40).FitHeight();
    panel.Outline(theme::Accent, theme::PanelRadius);
    panel.Label("Daily Rewards", theme::TitleText, theme::Accent).Named("Title").Height(64);

    // The row is 344 + 96 = 440 high, though a tile needs only 344. The 96 below the tiles is for
    // the collect button, which the scroller would otherwise clip.
    const UiBuilder pages = panel.Child("Pages").Height(TileSize.y + 96).Row(0).Aligned(Align::Center);
    window._leftButton = pages.IconButton("Previous", "chevron_left").Size(64, theme::TouchSize).Get<UiButton>();
    // The two borders have no size, and the row has no spacing, so each marks an edge of the
    // scroller exactly without moving anything.
    window._leftBorder = pages.Child("LeftBorder").Size(0, 0);
    const float viewWidth = (TileSize.x * TilesInView) + (TileGap * (TilesInView - 1));
    const UiBuilder scroller = pages.Scroller("Scroll", Axis::Horizontal).Size(viewWidth, TileSize.y + 96).Clipped();
    window._scroll = scroller;
    window._horizontalLayoutGroup = scroller.Content().Row(TileGap).Aligned(Align::TopLeft);
    window._rightBorder = pages.Child("RightBorder").Size(0, 0);
    window._rightButton = pages.IconButton("Next", "chevron_right").Size(64, theme::TouchSize).Get<UiButton>();

    // Around the tile that may be collected, with its button below the tile.
    const UiBuilder highlight = scroller.Content().Child("Highlight").Floating().Size(TileSize.x, TileSize.y);
    // The frame lies over a tile, so it must not catch the touches meant for what is under it.
    highlight.Outline(theme::Accent, theme::CellRadius).TakesHits(false);
    // The button hangs below the frame: an offset of 80 plus half a gap puts its top half a gap
    // under the tile. It stays inside the 96 left for it while theme::Gap is at most 32.
    const UiBuilder collect = highlight.Button("CollectButton", "Collect", theme::Accent)
                                  .Size(TileSize.x - 32, 80)
                                  .At(Align::Bottom, {0, -(80 + theme::Gap / 2)});
    window._highlight = highlight.GetNode();
    window._collectButton = collect.Get<UiButton>();
    // No tile is marked until the window chooses one, and the frame would otherwise show at a
    // meaningless place.
    highlight.GetNode().SetActive(false);

    window._timer = panel.Label("", theme::BodyText).Named("Countdown").Height(48).Get<UiText>();
    const UiBuilder tabs = panel.Child("Tabs").Height(56).Row(theme::Gap).Aligned(Align::Center);
    window._buttonsParent = tabs;
    window._toggleGroup = tabs.Add<ToggleGroup>();
    // The tabs stand for pages, and one page is always in view, so the group may not be left
    // without a chosen tab.
    window._toggleGroup->AllowsAllOff = false;
    window._tutorialHubToggle = TabTemplate();
    window.closeButton = panel.Button("CloseButton", "Close").Height(ButtonHeight).Get<UiButton>();

    window._rewardUI = TileTemplate();
    window._rewardUIDoubled = DoubledTileTemplate();
    screen.GetNode().SetActive(false);
    return window;
}

// The button and its countdown share one component. The icon and the text go to the timer nested
// in DailyRewardButton, together with one colour for a reward that can be collected and one for
// the wait.
UiBuilder BuildDailyRewardButton(UiBuilder parent) {
    const UiBuilder button = parent.Child("DailyRewardButton").Size(232, theme::TouchSize).Background(theme::Cell);
    button.Row(theme::Gap / 2, theme::Gap / 2).Aligned(Align::Left);
    auto& reward = button.Add<DailyRewardButton>();
    reward._button = button.Clickable().Get<UiButton>();
    reward._timer._targetImage = button.Icon("gift", theme::IconSize).Get<UiImage>();
    reward._timer._timerText = button.Label("", theme::SmallText).Named("Timer").Flex().Get<UiText>();
    reward._timer._colorCollect = theme::Accent;
    reward._timer._colorTimer = theme::Paper;
    return button;
}

}  // namespace plonx
