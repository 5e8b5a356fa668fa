/*
 * Tries out small input widgets one at a time: a paged window, tabs, a hold button, text links, a
 * progress bar and components that size or place a panel. The paged window is tested through the
 * subclass Album, which BuildAlbum wires up and AddPages fills. Most tests act through the
 * simulated player's touches, while the sizing tests change scales and overrides and then measure
 * the rectangles. Where a component reacts during a frame, the test lets one or two frames run
 * before it looks.
 */
#include "engine/ui/layout/layout.h"
#include "game/input_ui/controls/hold_button.h"
#include "game/input_ui/controls/load_progress_bar.h"
#include "game/input_ui/controls/tab_group.h"
#include "game/input_ui/controls/text_link_handler.h"
#include "game/input_ui/popups/enumerated_scroll_window.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/input_ui/sizing/rem_reference_size.h"
#include "game/input_ui/sizing/safe_area.h"
#include "game/input_ui/sizing/synchropanel.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

using SmallWidgets = UiStage;

// Counts its pages by their tab items, so AddPages has to create one tab for each page that it
// adds.
struct Album final : EnumeratedScrollWindow {
    int ElementCount() const override { return static_cast<int>(_allToggleItems.size()); }
    bool IsTabOn(std::size_t index) const { return _allToggleItems[index]->IsOn(); }

    void AddPages(int count) {
        for (int page = 0; page < count; ++page) {
            // A page is as large as the scroller, so one page fills the view.
            UiBuilder(_scroll->Content->GetNode()).Child("Page").Size(800, 400);
            InitToggleElement();
        }
    }

    void OnItemSelected(int number) override {
        // The number counts from 1: with five pages, number 3 gives (3 - 1) / 4 = 0.5 and number 5
        // gives 1, the far end. The division needs at least two pages.
        const auto last = static_cast<float>(ElementCount() - 1);
        _scroll->SetNormalizedPosition(Axis::Horizontal, static_cast<float>(number - 1) / last);
    }

    using EnumeratedScrollWindow::SwitchStatePaginator;
};

void BuildAlbum(UiBuilder host) {
    const UiBuilder panel = host.Panel("Album").Size(1400, 800);
    const UiBuilder scroller = panel.Scroller("Pages", Axis::Horizontal).Size(800, 400);
    const UiBuilder tabs = panel.Child("Tabs").Size(800, 88).At(Align::Bottom).Row();
    auto& album = panel.Add<Album>();
    album.mainPanel = panel;
    album.closeButton = panel.Button("Close", "Close").At(Align::TopRight);
    album._scroll = scroller;
    album._horizontalLayoutGroup = scroller.Content().Row(0);
    album._leftButton = panel.Button("Previous", "Previous").At(Align::Left);
    album._rightButton = panel.Button("Next", "Next").At(Align::Right);
    album._leftBorder = panel.Child("LeftBorder");
    album._rightBorder = panel.Child("RightBorder");
    album._buttonsParent = tabs;
    album._toggleGroup = tabs.Add<ToggleGroup>();
    // One tab has to stay on, so a tap on the current tab cannot leave the window without a page.
    album._toggleGroup->AllowsAllOff = false;
    album._tutorialHubToggle = MakeTemplate("Tab", [](Node& root) {
        const UiBuilder tab = UiBuilder(root).Size(88, 88).Background(theme::Cell);
        tab.Add<TutorialHubToggle>()._numberPage = tab.Label("");
    });
}

TEST_F(SmallWidgets, APagedWindowFollowsItsArrowsItsTabsAndItsScroll) {
    Open(BuildAlbum);
    auto& album = Find<Album>();
    album.AddPages(5);
    album.OpenPanel();
    _player.RunFrames(2);
    EXPECT_FALSE(_player.CanPress("Previous"));

    _player.Tap("Next");
    EXPECT_EQ(album.CurrentItem(), 1);
    // Tabs are labelled from 1 and CurrentItem counts from 0, so the tab "5" is item 4. It is the
    // last one, which blocks the arrow to the right.
    _player.Tap("5");
    EXPECT_EQ(album.CurrentItem(), 4);
    EXPECT_FALSE(_player.CanPress("Next"));

    // The scroll moves without an arrow or a tab being pressed, and the tabs have to follow. Half
    // the way over five pages is 0.5 * 4 = item 2.
    album._scroll->SetNormalizedPosition(Axis::Horizontal, 0.5f);
    _player.RunFrames(1);
    EXPECT_TRUE(album.IsTabOn(2) && !album.IsTabOn(4));
    _player.Tap("Close");
    EXPECT_FALSE(album.mainPanel->IsActiveSelf());
}

TEST_F(SmallWidgets, APagedWindowWithoutPagesDoesNothing) {
    Open(BuildAlbum);
    auto& album = Find<Album>();
    album.SwitchStatePaginator({0.5f, 0});
    // The click is fired directly because an arrow that cannot be pressed would not get a tap
    // through. With no pages the item has to stay 0.
    album._rightButton->OnClick.Fire();
    album.OpenPanel();
    EXPECT_EQ(album.CurrentItem(), 0);
    EXPECT_FALSE(_player.CanPress("Previous") || _player.CanPress("Next"));
}

TEST_F(SmallWidgets, ATabGroupShowsOnePanelAtMost) {
    Open([](UiBuilder host) {
        const UiBuilder row = host.Child("Tabs").Size(800, 88).Row();
        auto& group = row.Add<TabGroup>();
        for (const std::string name : {"Wind", "Rain"}) {
            auto& tab = row.Button(name, name).Add<Tab>();
            tab.TabButton = tab.GetNode().GetComponent<UiButton>();
            tab.TabWindow = host.Child(name + " panel");
            group.AddTab(tab);
        }
        group.DefaultTab = group.Tabs[0];
        group.UseDoubleTapToCloseTab = true;
    });
    auto& group = Find<TabGroup>();
    const auto shown = [&] {
        return std::pair(group.Tabs[0]->TabWindow->IsActiveSelf(), group.Tabs[1]->TabWindow->IsActiveSelf());
    };
    // The group has already been initialised when it was opened. If this call subscribed to the
    // buttons again, one tap on "Rain" would count as two and close the panel at once.
    group.Initialize();
    EXPECT_EQ(shown(), std::pair(true, false));
    _player.Tap("Rain");
    EXPECT_EQ(shown(), std::pair(false, true)) << "initialising twice must not double the click";
    // With UseDoubleTapToCloseTab a tap on the open tab closes it, and the default tab does not
    // come back in its place.
    _player.Tap("Rain");
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(SmallWidgets, AHoldButtonIsReleasedWithTheLastFinger) {
    Open([](UiBuilder host) { host.TextCell("Fire", "Fire").Add<HoldButton>(); });
    Note(Find<HoldButton>()._onPress, "press");
    Note(Find<HoldButton>()._onRelease, "release");
    _player.Down(0, _player.PointOf("Fire"));
    // The second finger lands away from the button but still keeps it held after the first one
    // lifts. The five frames leave time for a release that must not come.
    _player.Down(1, {100, 100});
    _player.Up(0);
    _player.RunFrames(5);
    EXPECT_EQ(Heard(), Lines{"press"});
    _player.Up(1);
    _player.RunFrames(2);
    EXPECT_EQ(Heard(), Lines{"release"});
}

TEST_F(SmallWidgets, OnlyAWebLinkOpensTheBrowser) {
    Open([](UiBuilder host) { host.Label("").Tagged().TakesHits().Add<TextLinkHandler>(); });
    // Links that do not go to the browser arrive here with their visible text, "terms", and not
    // with their address. Plain text without a link causes neither.
    TextLinkHandler::ClickedOnLink().Subscribe(this, [this](const std::string& text) { _journal.push_back(text); });
    for (const char* text :
         {"<link=\"https://example.org\">site</link>", "<link=\"file:///terms\">terms</link>", "none"}) {
        Find<UiText>("Label").SetText(text);
        _player.Tap(Middle);
    }
    EXPECT_EQ(_player.Device().OpenedAddresses, Lines{"https://example.org"});
    EXPECT_EQ(Heard(), Lines{"terms"});
}

TEST_F(SmallWidgets, ProgressIsCutAndNotRounded) {
    Open([](UiBuilder host) {
        auto& bar = host.Add<LoadProgressBar>();
        bar.Filler = host.ProgressBar("Bar").Find("Fill");
        bar.Label = host.Label("");
    });
    auto& bar = Find<LoadProgressBar>();
    // Rounding would show 100 % while something is still left to load; cutting 99.9 gives 99.
    bar.SetProgress(0.999f);
    EXPECT_EQ(bar.Label->Text(), "99 %");
}

TEST_F(SmallWidgets, ARemSizeHoldsOnTheScreenFromTheStartAndUnderAnyScale) {
    Open([](UiBuilder host) {
        auto& size = host.Child("Holder").Child("Sized").Add<RemReferenceSizeRectTransform>();
        size.sizeConstraint = ReferenceSizeConstraint::Exact;
        size.targetDimension = ReferenceSizeDimension::Width;
        size.remMultiplier = 0.5f;
    });
    const auto& rect = Find<UiRect>("Sized");
    // Measures the width on the screen, with the scale of the parents included. A negative scale
    // mirrors the corners, hence the absolute value.
    const auto pixels = [&] { return std::abs(rect.WorldCorners()[2].x - rect.WorldCorners()[0].x); };
    // Half a rem of 140 units is 70. The height stays at 100 because the target is the width
    // alone.
    EXPECT_EQ(rect.Size(), Vec2(70, 100));

    // A parent scale of 0 leaves nothing to divide by, and that frame must not spoil the size for
    // good. At -2 the magnitude counts: 70 / 2 = 35 units, which again cover 70 on the screen.
    for (const float scale : {0.0f, -2.0f}) {
        Find<UiRect>("Holder").GetNode().SetLocalScale({scale, 1, 1});
        _player.RunFrames(1);
    }
    EXPECT_EQ(rect.Width(), 35);
    Service<SupremeWindowsController>().SetAdditiveScaleFactorMultiplier(1);
    _player.RunFrames(1);
    EXPECT_NEAR(pixels(), 70 * 1.35f, 0.01f);
}

TEST_F(SmallWidgets, TheRotateStickReachesPastItsCanvasUnlessOverridden) {
    Open([](UiBuilder host) {
        const UiBuilder canvas = host.Child("Canvas").Size(300, 400);
        const UiBuilder stick = canvas.Child("Stick");
        auto& size = stick.Add<RemReferenceSizeRotateStick>();
        size.sizeConstraint = ReferenceSizeConstraint::Exact;
        size.Stick = stick;
        size.FunctionCanvas = canvas;
    });
    auto& size = Find<RemReferenceSizeRotateStick>();
    // The override is taken as it is, without the extra 250 that the stick gets otherwise.
    // Clearing it works at once, as no frame runs before the last check.
    size.OverrideSize(50);
    _player.RunFrames(2);
    EXPECT_EQ(size.Stick->Height(), 50);
    size.ClearSizeOverride();
    EXPECT_EQ(size.Stick->Height(), 140 + 250);
}

TEST_F(SmallWidgets, APanelKeepsToTheSafeAreaAndItsCopyFollows) {
    // The safe area is set before the panel exists, so the panel finds it at its start.
    _player.Device().SafeRect = Rect{{120, 0}, {1920, 1000}};
    Open([](UiBuilder host) {
        const UiBuilder safe = host.Child("Safe").Fill();
        safe.Add<UIAreaSafer>();
        safe.Add<Synchropanel>().target = host.Child("Copy");
    });
    const auto corners = Find<UiRect>("Copy").WorldCorners();
    // Corners 0 and 2 lie opposite each other, so together they fix both place and size of the
    // copy.
    EXPECT_LT(Distance(corners[0], {120, 0}) + Distance(corners[2], {1920, 1000}), 0.01f);
}

}  // namespace
}  // namespace plonx
