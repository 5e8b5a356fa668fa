/*
 * Builds the interface around scenario levels: the HUD with its goals, the saucer's hints and
 * greeting, and the level pager with the win, lose and reward popups. The HUD, hints and greeting
 * are built straight into the host they are given, and the component is returned for the caller to
 * wire further. The popups are templates instead, which ScenarioWindows files under their story
 * type. A popup's builder starts from the frame that Popup makes, adds its own component to the
 * screen, and then fills that component's fields with the widgets it creates. The joystick must
 * exist before the hints are built, since they take its sticks.
 */
#include "authored/scenarios/scenario_screens.h"

#include "authored/scenarios/scenario_levels.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "authored/screens/saves/confirmation_dialog.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/input_ui/popups/window_static_data.h"
#include "game/scenarios/menu/story_mod_hub.h"
#include "game/scenarios/tutorial/cow_mod_tutorial.h"
#include "game/scenarios/ui/leaderboard_manager.h"
#include "game/scenarios/ui/result_popups.h"
#include "game/scenarios/ui/story_mod_gui.h"
#include "game/scenarios/ui/ui_sparkle.h"

namespace plonx {
namespace {

/// Over the HUD, under the save screens.
constexpr int PopupOrder = 150;
// Ribbons are cut 96 narrower than this, to 944.
constexpr float PopupWidth = 1040;
constexpr float ButtonHeight = 104;
constexpr float StarSize = 150;
constexpr float HintWidth = 440;
/// The joystick window's sticks: their margin and their tops, and the top of the second fire button.
constexpr float StickEdge = 64;
// Comes to 408, and the right-hand one to 528, the extra 120 being for the second fire button. The
// figures are written out rather than read from the joystick window, so they must be changed along
// with its layout.
constexpr float LeftHintHeight = 64 + 320 + 24;
constexpr float RightHintHeight = 64 + 320 + 120 + 24;
// Measured downwards from the top edge, so it is negated where it is used.
constexpr float GoalsHintDepth = 180;

// Makes the cell for one goal. The icon has no sprite yet and the text is a placeholder; GoalPanel
// gets both widgets through its fields, so the cell can be filled in once its goal is known.
void BuildGoalPanel(Node& root) {
    const UiBuilder panel = UiBuilder(root).Size(208, 96).Background(theme::Cell).Row(theme::Gap, 16);
    auto& goal = panel.Add<GoalPanel>();
    goal._sprite = panel.Picture("Icon").Size(64, 64);
    goal._sprite->PreserveAspect = true;
    goal._goalText = panel.Label("0 / 0", 40).Named("Progress").Tagged().Width(104).Aligned(Align::Left);
    goal._numColor = theme::Paper;
    goal._dividerColor = theme::Muted;
}

TemplatePtr GoalPanelTemplate() {
    return Once([] { return MakeTemplate("GoalPanel", BuildGoalPanel); });
}

/// A ribbon across the top of a popup, which unrolls as the popup opens.
Ref<UiRect> Ribbon(UiBuilder panel, std::string_view title, Color color) {
    const UiBuilder ribbon = panel.Child("Ribbon").Size(PopupWidth - 96, 104).Background(color, theme::PanelRadius);
    // The text colour is worked out from the ribbon's colour, so a caller picks one colour and the
    // title follows.
    ribbon.Label(title, theme::TitleText, theme::TextOn(color)).Named("Title").Fill(theme::Gap);
    return ribbon.Get<UiRect>();
}

// Makes the frame the popups share: a full-size screen with a backdrop and a panel whose height
// follows its content. It returns the screen, not the panel, because the popup's component belongs
// on the screen; callers then fetch the panel with Find, so the name "MainPanel" must stay the
// same here and there.
UiBuilder Popup(Node& root, std::string_view name) {
    const UiBuilder screen = UiBuilder(root).Named(std::string(name)).Fill().Floating().OnTop(PopupOrder);
    screen.Backdrop();
    const UiBuilder panel = screen.Panel("MainPanel").Tint(theme::Ink).Width(PopupWidth);
    panel.Column(28, 40).FitHeight();
    panel.Outline(theme::Cell, theme::PanelRadius);
    return screen;
}

// Returns the number's label rather than the cell around it, so the caller can bind the result
// directly to a score field. The cells flex, so two in a row share its width.
UiBuilder Score(UiBuilder parent, std::string name, std::string_view caption) {
    const UiBuilder cell = parent.Child(std::move(name)).Flex().Height(112).Background(theme::Cell).Column(4, 12);
    cell.Label(caption, theme::SmallText, theme::Muted).Named("Caption").Height(32);
    return cell.Label("0", 48, theme::Accent).Named("Value").Height(56);
}

// One line of the leaderboard. Place and Score have fixed widths of 48 and 140 and the name takes
// what is left, which keeps the columns aligned from row to row.
void BuildChartsRow(Node& root) {
    const UiBuilder row = UiBuilder(root).Height(52).Background(theme::Cell, 14).Row(theme::Gap, 8);
    auto& element = row.Add<ChartsPanelElement>();
    element._playerOutline = row.Outline(theme::Accent, 14).Named("PlayerOutline");
    // The outline is built for every row but starts switched off, so a row looks ordinary until it
    // is marked as the player's.
    element._playerOutline->SetEnabled(false);
    element._numberInCharts = row.Label("1", theme::SmallText, theme::Muted).Named("Place").Width(48);
    element._playerName = row.Label("", theme::SmallText).Named("Name").Flex().Aligned(Align::Left);
    element._score = row.Label("0", theme::SmallText, theme::Accent).Named("Score").Width(140).Aligned(Align::Right);
    element._colorForPlayerOutline = theme::Accent;
}

// Lays the win popup out from top to bottom: ribbon, stars, level name, scores, leaderboard and
// buttons. The parts that move are also handed to the animation, in the state they have before it
// plays.
void BuildWinPopup(Node& root) {
    const UiBuilder screen = Popup(root, "WinPopup");
    auto& popup = screen.Add<WinPopup>();
    const UiBuilder panel = screen.Find("MainPanel");
    popup.mainPanel = panel;
    // A reference, so that what is filled in below lands in the popup's own animation and not in a
    // copy. The lose popup does the same.
    WinPopupAnimation& animation = popup._winPopupAnimation;
    animation._ribbons = {Ribbon(panel, "Level complete!", theme::Accent)};

    const UiBuilder stars = panel.Child("Stars").Height(StarSize).Row(40).Aligned(Align::Center);
    // A slot stacks an empty star, a sparkle and a filled star, in that order. The stars and
    // sparkles are pushed in the same pass, so index i in both lists means the same slot.
    for (int i = 0; i < 3; ++i) {
        const UiBuilder slot = stars.Child("Star" + std::to_string(i + 1)).Size(StarSize, StarSize);
        slot.Picture("Empty", Sprite::Load("ui/star_empty")).Fill();
        // Floating and without size, the sparkle takes no room in the slot and serves as the
        // centre its sparks are placed around.
        const UiBuilder sparkle = slot.Child("Sparkle").Size(0, 0).Floating();
        sparkle.Add<UiSparkle>();
        for (int spark = 0; spark < 6; ++spark) {
            // Six sparks, 60 degrees apart, make an even ring of radius 70: 0, 60, 120 and so on
            // to 300. A different count needs a different step.
            const float angle = static_cast<float>(spark) * 60.0f;
            sparkle.Picture("Spark", Sprite::Load("effects/twinkle"))
                .Size(36, 36)
                .At(Align::Center, DirectionOf(angle) * 70.0f);
        }
        // Off until its star is won; it is switched off after its sparks have been added.
        sparkle.GetNode().SetActive(false);
        const UiBuilder star = slot.Picture("Filled", Sprite::Load("ui/star_filled")).Fill();
        // Scaled to nothing, so the empty star beneath shows until the filled one is grown.
        star.GetNode().SetLocalScale(Vec3(0));
        animation._stars.emplace_back(star.GetNode());
        animation._starsParticles.emplace_back(sparkle.GetNode());
    }
    popup._levelNumber = panel.Label("Level", theme::TitleText).Named("LevelName").Height(64);

    const UiBuilder briefing = panel.Child("Briefing").Height(112).Row(theme::Gap).StretchChildren();
    popup._levelScoreText = Score(briefing, "LevelScore", "Level score");
    popup._totalScoreText = Score(briefing, "TotalScore", "Total score");
    animation._briefingPanel = briefing.GetNode();

    const UiBuilder charts = panel.Child("Charts").Column(8).FitHeight();
    // The manager sits on the same node that it gets as the parent for its rows. That node is a
    // column fitted to its height, so the panel grows with the rows added to it.
    auto& board = charts.Add<LeaderboardManager>();
    board.topPlayerNames = {"Moo Master", "Barn Storm", "Sure Shot", "Night Owl", "Pasture Pilot"};
    board.minRandomScore = 20000;
    board.parentForLeaderboardElements = charts.GetNode();
    board.chartsPanelElement = Once([] { return MakeTemplate("ChartsRow", BuildChartsRow); });
    popup._leaderboardManager = board;
    animation._chartsPanel = charts.GetNode();

    const UiBuilder buttons = panel.Child("Buttons").Height(ButtonHeight).Row(theme::Margin);
    // The popup's closeButton is the restart button, here and in the lose popup; neither has a
    // separate button for closing.
    popup.closeButton = buttons.IconButton("RestartButton", "reset").Size(ButtonHeight, ButtonHeight);
    popup._nextLevelButton = buttons.Button("NextButton", "Next", theme::Accent).Flex();
    // The field is given a real button, but one of no size and hidden, so it neither shows nor
    // takes up width in the row.
    popup._blockButton = buttons.IconButton("BlockButton", "lock").Size(0, 0).Hidden();
}

// Built like the win popup, but its animation gets the panel, the ribbon and three sad faces, and
// there is no button to go on to the next level.
void BuildLosePopup(Node& root) {
    const UiBuilder screen = Popup(root, "LosePopup");
    auto& popup = screen.Add<LosePopup>();
    const UiBuilder panel = screen.Find("MainPanel");
    popup.mainPanel = panel;
    LosePopupAnimation& animation = popup._losePopupAnimation;
    animation._mainPanel = panel.Get<UiRect>();
    animation._ribbons = {Ribbon(panel, "Level failed", theme::Danger)};

    const UiBuilder smileys = panel.Child("Smileys").Height(140);
    for (int i = 0; i < 3; ++i) {
        const UiBuilder smiley = smileys.Picture("Smiley", Sprite::Load("ui/smiley_sad")).Size(120, 120);
        // Spreads the faces around the centre at -200, 0 and 200, with the middle one raised to 8
        // and the outer two lowered to -8, for a slight arch.
        smiley.At(Align::Center, {static_cast<float>(i - 1) * 200.0f, i == 1 ? 8.0f : -8.0f});
        animation._smileys.emplace_back(smiley.Get<UiRect>());
    }
    panel.Paragraph("Not this time. Look at the goals at the top, then try again: every level can be won.")
        .Aligned(Align::Top)
        .Named("Briefing");
    const UiBuilder buttons = panel.Child("Buttons").Height(ButtonHeight).Row(theme::Margin);
    popup.closeButton = buttons.Button("RestartButton", "Try again", theme::Accent).Flex();
    popup._blockButton = buttons.IconButton("BlockButton", "lock").Size(0, 0).Hidden();
}

void BuildRewardPopup(Node& root) {
    const UiBuilder screen = Popup(root, "ScenarioEndedPopup");
    auto& popup = screen.Add<ScenarioRewardPopup>();
    const UiBuilder panel = screen.Find("MainPanel");
    popup.mainPanel = panel;
    // The ribbon's rectangle is not kept, as no animation is filled in here; the level pager does
    // likewise.
    Ribbon(panel, "Every level done!", theme::Teal);
    panel.Paragraph("You have played every level of this scenario. New levels come soon; until then, here is a prize.")
        .Aligned(Align::Top);
    const UiBuilder prize = panel.Child("Prize").Height(128).Row(theme::Gap).Aligned(Align::Center);
    prize.Picture("Ticket", Sprite::Load("ui/ticket")).Size(128, 96);
    popup._ticketsText = prize.Label("+0", 72, theme::Accent).Named("Tickets").Width(200);
    popup.closeButton = panel.Button("CollectButton", "Collect", theme::Accent).Height(ButtonHeight);
}

// Shared by the page and the scroller that shows it, so that exactly one page fills the view.
constexpr Vec2 PageSize{720, 560};

// A blank page for one level. Picture, title and description start empty and are reached through
// StoryModPopup's fields, so one template serves every level.
void BuildLevelPage(Node& root) {
    const UiBuilder page = UiBuilder(root).Size(PageSize.x, PageSize.y).Background(theme::Cell, theme::PanelRadius);
    page.Column(theme::Gap, theme::Margin);
    auto& popup = page.Add<StoryModPopup>();
    popup.storyImage = page.Picture("Preview").Height(300).Get<UiImage>();
    popup.storyImage->PreserveAspect = true;
    popup.title = page.Label("", theme::TitleText).Named("Title").Height(60).Get<UiText>();
    // Takes the height the others leave: 560 less 300, 60 and 104 is 96, and the gaps and margins
    // come out of that too. A long description has little room.
    popup.description = page.Paragraph("", theme::SmallText, theme::Muted).Named("Description").Flex().Get<UiText>();
    popup.panelButton = page.Button("PlayButton", "Play", theme::Accent).Height(ButtonHeight).Get<UiButton>();
}

/// The saucer's levels, a page each, with arrows and numbered tabs.
void BuildLevelPager(Node& root) {
    const UiBuilder screen = Popup(root, "ModsScroller");
    auto& hub = screen.Add<StoryModHUB>();
    const UiBuilder panel = screen.Find("MainPanel");
    hub.mainPanel = panel;
    Ribbon(panel, "Levels", theme::Teal);
    const UiBuilder pages = panel.Child("Pages").Height(PageSize.y).Row(theme::Margin).Aligned(Align::Center);
    hub._leftButton =
        pages.IconButton("Previous", "chevron_left").Size(theme::TouchSize, theme::TouchSize).Get<UiButton>();
    // The two borders have no size. They sit in the row directly before and after the scroller, so
    // their positions mark its left and right sides; keep that order of creation.
    hub._leftBorder = pages.Child("LeftBorder").Size(0, 0);
    const UiBuilder scroller = pages.Scroller("Scroll", Axis::Horizontal).Size(PageSize.x, PageSize.y);
    hub._scroll = scroller;
    // The layout group is the scroller's content, not the scroller itself, since that is where the
    // pages are lined up.
    hub._horizontalLayoutGroup = scroller.Content().Row(theme::Margin);
    hub._rightBorder = pages.Child("RightBorder").Size(0, 0);
    hub._rightButton =
        pages.IconButton("Next", "chevron_right").Size(theme::TouchSize, theme::TouchSize).Get<UiButton>();
    const UiBuilder tabs = panel.Child("Tabs").Height(theme::TouchSize).Row(theme::Gap).Aligned(Align::Center);
    hub._buttonsParent = tabs;
    hub._toggleGroup = tabs.Add<ToggleGroup>();
    // One tab has to stay selected, as some page is always in view.
    hub._toggleGroup->AllowsAllOff = false;
    hub._tutorialHubToggle = Once([] {
        return MakeTemplate("LevelTab", [](Node& root) {
            const UiBuilder tab = UiBuilder(root).Size(theme::TouchSize, theme::TouchSize).Background(theme::Cell);
            // The tab's label is left empty because the number depends on the page the tab stands
            // for.
            tab.Add<TutorialHubToggle>()._numberPage = tab.Label("");
        });
    });
    hub.closeButton = panel.Button("CloseButton", "Close").Height(ButtonHeight);
    hub.storyModPopup = Once([] { return MakeTemplate("LevelPage", BuildLevelPage); });
    // The pager is tied to the saucer's library; the slingshot's levels are not given to it.
    hub.scenarioData = CowLevels();
}

/// A hint panel at a corner of the screen. It takes no touches, so the sticks under it stay usable.
CowTutorialStep Hint(UiBuilder window, std::string name, Align corner, Vec2 offset, std::string_view text) {
    const UiBuilder panel = window.Child(std::move(name)).Width(HintWidth).At(corner, offset);
    // Background, outline and text must each refuse touches, as any one of them could otherwise
    // cover a stick.
    panel.Background(theme::Panel, theme::CellRadius).TakesHits(false).Column(0, theme::Margin).FitHeight();
    panel.Outline(theme::Accent, theme::CellRadius).TakesHits(false);
    const UiBuilder label = panel.Paragraph("", theme::BodyText).Named("Text").TakesHits(false);
    // Starts inactive, with an empty label. The words travel in the step's TutorialText, apart
    // from the label that is to show them.
    panel.GetNode().SetActive(false);
    return {.Step = panel.GetNode(), .Text = label.Get<UiText>(), .TutorialText = std::string(text)};
}

}  // namespace

// Needs a joystick whose left and right sides are already set, because both are dereferenced at
// once to reach the sticks. The window fills the host, so it too lets touches through.
CowModTutorial& BuildCowTutorial(UiBuilder host, const JoystickGUI& joystick) {
    const UiBuilder window = host.Child("CowModTutorial").Fill().TakesHits(false);
    auto& tutorial = window.Add<CowModTutorial>();
    tutorial._leftJoystick = joystick._leftJoystick->Joystic;
    tutorial._RightJoystick = joystick._rightJoystick->Joystic;
    // Above the left stick, above the right one and its second fire button, and under the goals.
    tutorial._step1 = Hint(window, "LeftStickHint", Align::BottomLeft, {StickEdge, LeftHintHeight},
                           "Push the left stick to fly the saucer.");
    tutorial._step2 = Hint(window, "RightStickHint", Align::BottomRight, {-StickEdge, RightHintHeight},
                           "Push the right stick to aim the ray, and all the way out to fire it.");
    tutorial._step3 = Hint(window, "GoalsHint", Align::Top, {0, -GoalsHintDepth},
                           "Beam up the animals shown at the top to win the level.");
    // Stands at the same spot as the second hint, so the two would cover each other if both were
    // active.
    tutorial._step4 = Hint(window, "LaserHint", Align::BottomRight, {-StickEdge, RightHintHeight},
                           "This saucer has a laser too: the button above the right stick swaps the rays.");
    return tutorial;
}

DialogGUI& BuildCowWelcome(UiBuilder host) {
    return widgets::Dialog(host, "CowWelcome",
                           "Welcome aboard! The saucer is yours: fly it with the sticks and beam up the animals that "
                           "each level asks for.",
                           "Let's fly", "Later")
        .Get<DialogGUI>();
}

// Adds the window first and then hangs two trays on it, both inset by the same edge. The trays fit
// their content, so a further button or goal widens them without a change here.
StoryModGUI& BuildStoryModHud(UiBuilder host) {
    const UiBuilder window = widgets::AddWindow<StoryModGUI>(host, "StoryModGUI");
    auto& gui = window.Get<StoryModGUI>();
    gui.mainPanel = window.GetNode();
    gui._goalPanel = GoalPanelTemplate();
    gui._confirmationPopup = ConfirmationPopupTemplate();

    const UiBuilder buttons = hud::Tray(window, "ScenarioButtons").At(Align::TopLeft, {hud::Edge, -hud::Edge});
    buttons.Row(hud::Seam, hud::Inset).FitWidth().FitHeight();
    gui.closeButton = buttons.IconButton("ScenarioCloseButton", "home").Size(theme::TouchSize, theme::TouchSize);
    const UiBuilder restart =
        buttons.IconButton("RestartLevelButton", "reset").Size(theme::TouchSize, theme::TouchSize);
    auto& restartButton = restart.Add<RestartLevelButton>();
    restartButton.button = restart;
    // The restart button carries its own confirmation template, the tagged one, while the window
    // uses the plain one for its own confirmation.
    restartButton._confirmationPopup = TaggedConfirmationPopupTemplate();

    const UiBuilder goals = hud::Tray(window, "Goals").At(Align::Top, {0, -hud::Edge});
    goals.Row(hud::Seam, hud::Inset).FitWidth().FitHeight();
    // The tray starts empty: goal cells are made from _goalPanel and belong under this node.
    gui._goalPanelParent = goals.GetNode();
    return gui;
}

// Files four templates by story type, the level pager among them. A new popup needs its builder
// above and an entry here under its own type.
std::shared_ptr<ModStoreStaticData> ScenarioWindows() {
    return Once([] {
        auto data = std::make_shared<ModStoreStaticData>();
        data->StoryUiElements.Add(UiStoryType::ModsScroller, MakeTemplate("ModsScroller", BuildLevelPager));
        data->StoryUiElements.Add(UiStoryType::WinPopup, MakeTemplate("WinPopup", BuildWinPopup));
        data->StoryUiElements.Add(UiStoryType::LosePopup, MakeTemplate("LosePopup", BuildLosePopup));
        data->StoryUiElements.Add(UiStoryType::ScenarioEndedPopup,
                                  MakeTemplate("ScenarioEndedPopup", BuildRewardPopup));
        return data;
    });
}

}  // namespace plonx
