/*
 * Builds the tutorial's parts of the HUD in code: attention dots, gesture hints, description
 * panel, pointing hand, dimming mask and the guide with his bubble. A function here typically lays
 * out nodes with UiBuilder, adds a game component to one of them and hands that component
 * references to the nodes it will drive. Whatever is placed many times or later is a template
 * wrapped in Once instead. The guide is split in two: BuildGuide lists the places where he can
 * stand, and GuideLines picks among them by index, so the two must change together.
 */
#include "authored/tutorial/tutorial_hud.h"

#include "authored/screens/kit/widget_kit.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/cut_out.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/dots/scroll_red_dot_component.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/hand/tutorial_hand.h"
#include "game/tutorial/hints/gesture_hints.h"
#include "game/tutorial/knowledge/open_buttons.h"
#include "game/tutorial/panel/tutorial_description_changer.h"
#include "game/tutorial/panel/tutorial_panel.h"

namespace plonx::tutorial {
namespace {

// Shared by the anchors and by both dot templates, so that a dot matches the place kept for it.
constexpr float DotSize = 40;
// Keeps the picture's proportions: 96 by 120 is 4:5, as is 128 by 160, so the hand is not
// stretched.
constexpr Vec2 HandSize{96, 120};
/// Where the fingertip is in the picture, from its top left, as fractions of its size.
constexpr Vec2 FingertipInPicture{30.0f / 128, 8.0f / 160};
// The bubble takes what the figure and the gap leave of this width: 880 - 180 = 700, less
// theme::Gap.
constexpr float GuideWidth = 880;
constexpr float FigureWidth = 180;

}  // namespace

// The anchor draws nothing itself. It keeps a place in the cell's corner and holds the template of
// the dot to show there, along with the name that tells this place from others.
void AddDotAnchor(UiBuilder cell, std::string targetName) {
    const UiBuilder anchor = cell.Child("DotAnchor").Size(DotSize, DotSize).At(Align::TopRight, {-24, -24});
    auto& placement = anchor.Add<RedDotPlacement>();
    placement._dotComponentPrefab = DotTemplate();
    placement.TargetName = std::move(targetName);
}

// TargetName stays at its default here, so this anchor cannot be told apart by name.
void AddCentredDotAnchor(UiBuilder picture) {
    const UiBuilder anchor = picture.Child("DotAnchor").Size(DotSize, DotSize).At(Align::Center);
    anchor.Add<RedDotPlacement>()._dotComponentPrefab = DotTemplate();
}

// The chip is a child of the cell, so it moves with the entry, but Floating keeps it out of the
// cell's own layout. Its text starts empty; the component gets the label and the backing to fill
// in later.
void AddGestureHint(UiBuilder cell, MainListViewItem entry) {
    auto& hint = cell.Add<GestureHintComponent>();
    hint.hintType = entry;
    // Beside the rail, level with the entry, where nothing else of the HUD lies until a panel opens.
    constexpr Vec2 Chip{272, 64};
    const UiBuilder chip = cell.Child("GestureHint").Floating().Size(Chip.x, Chip.y);
    // The offset adds the chip's own width, 40 + 272 = 312, to carry it past the cell's right edge
    // with a space between. Half the height as corner radius, 32, rounds the ends fully. Touches
    // pass through to whatever lies beneath.
    chip.At(Align::Right, {40 + Chip.x, 0}).Background(theme::Ink, Chip.y / 2).TakesHits(false);
    hint._backing = chip.Get<UiImage>();
    hint.gestureHintText = chip.Label("", theme::BodyText).Fill().Get<UiText>();
}

// Panel and canvas group are the same node, so fading the label takes its background, outline and
// text along. It takes no hits, or it would come between the finger and the cell it covers.
void AddLongPressLabel(UiBuilder cell) {
    auto& hint = cell.Add<GestureHintObjectComponent>();
    const UiBuilder label = cell.Child("GestureLabel").Floating().Size(280, 64).At(Align::Center).Fading(0);
    label.Background(theme::Ink, theme::CellRadius).TakesHits(false);
    label.Outline(theme::Accent, theme::CellRadius);
    hint.gestureHintText = label.Label("", theme::SmallText).Fill(8).Get<UiText>();
    hint.gestureHintPanel = label;
    hint.canvasGroup = label;
}

// The component sits on a layer that fills the window, and only the small panel inside it is
// drawn, so the panel can be moved anywhere without moving the component.
void BuildObjectHint(UiBuilder window) {
    const UiBuilder layer = window.Child("ObjectHint").Fill().Floating().OnTop(140);
    auto& hint = layer.Add<ObjectHintComponent>();
    const UiBuilder panel = layer.Child("Panel").Size(300, 112).Background(theme::Ink, theme::CellRadius);
    // With the pivot at the middle of its left edge, the panel extends to the right of the point
    // it is put at. Its rows fit the fixed height: 40 + 4 + 32 and twice 16 of padding make 108 of
    // 112.
    panel.TakesHits(false).Pivot({0, 0.5f}).Column(4, 16);
    panel.Outline(theme::Accent, theme::CellRadius);
    hint.title = panel.Label("", theme::BodyText).Named("Title").Height(40).Get<UiText>();
    hint.description = panel.Label("", theme::SmallText, theme::Muted).Named("Kind").Height(32).Get<UiText>();
    hint.panel = panel;
}

// The width is fixed and the height follows the paragraph, so a longer description grows the panel
// downwards from the top margin. Touches go through it to the game.
void BuildDescriptionPanel(UiBuilder window) {
    const UiBuilder panel = window.Panel("TutorialDescription").Tint(theme::Ink).Width(880).Floating();
    panel.At(Align::Top, {0, -theme::Margin}).Column(theme::Gap, 32).FitHeight().TakesHits(false);
    panel.Outline(theme::Accent, theme::PanelRadius);
    auto& changer = panel.Add<TutorialDescriptionChanger>();
    changer._tutorialText = panel.Paragraph("", theme::BodyText).Get<UiText>();
}

// The size comes from the caller, so the button can match the menu's cells. The node is returned
// so that the caller can keep hold of it.
Ref<Node> AddObjectMenuHelp(UiBuilder row, Vec2 size) {
    const UiBuilder button = row.IconCell("ObjectMenuHelp", "help", theme::Well).Size(size.x, size.y).Clickable();
    // Relies on IconCell naming its picture "Icon".
    button.Find("Icon").Tint(theme::Accent);
    auto& help = button.Add<OpenButton>();
    help._button = button.Get<UiButton>();
    return button;
}

// Unlike DotTemplate, this dot has a size of its own, because the markers that AddEdgeIndicator
// makes for it have none.
TemplatePtr EdgeDotTemplate() {
    return Once([] {
        return MakeTemplate("EdgeDot", [](Node& root) {
            const UiBuilder dot = UiBuilder(root).Size(DotSize, DotSize);
            auto& group = dot.Add<DotGroup>();
            group.secondDot = dot.Disc("Ripple", DotSize, theme::Danger).At(Align::Center).Get<UiImage>();
            // The chain nests the red disc inside the ring. The ring is 48 across and the disc 40,
            // which leaves a light rim of 4 all round.
            dot.Disc("Ring", DotSize + 8, theme::Paper)
                .At(Align::Center)
                .Disc("Dot", DotSize, theme::Danger)
                .At(Align::Center);
        });
    });
}

// The two markers are children of the list itself and not of its content, so they stay at the ends
// while the content scrolls. For a sideways list "upper" means left and "lower" means right.
void AddEdgeIndicator(UiBuilder list, bool sideways) {
    auto& indicator = list.Add<ScrollRedDotComponent>();
    indicator._dotPrefab = EdgeDotTemplate();
    indicator.axisReverse = sideways;
    indicator._upperDotPosition = list.Child("UpperDotPosition").Size(0, 0).At(sideways ? Align::Left : Align::Top);
    indicator._lowerDotPosition = list.Child("LowerDotPosition").Size(0, 0).At(sideways ? Align::Right : Align::Bottom);
}

// Fills whatever anchor it is put in. The component is on the root and everything drawn is under
// Panel, so the panel can be hidden while the component stays active. The ripple is added first
// and so lies behind the ring and the core.
TemplatePtr DotTemplate() {
    return Once([] {
        return MakeTemplate("AttentionDot", [](Node& root) {
            const UiBuilder dot = UiBuilder(root).Fill();
            auto& component = dot.Add<RedDotComponent>();
            const UiBuilder panel = dot.Child("Panel").Fill();
            component._panel = panel;
            component._secondDot = panel.Disc("Ripple", DotSize, theme::Danger).At(Align::Center).Get<UiImage>();
            const UiBuilder ring = panel.Disc("Ring", DotSize + 8, theme::Paper).At(Align::Center);
            const UiBuilder core = ring.Disc("Dot", DotSize, theme::Danger).At(Align::Center);
            component._dot = core.Get<UiImage>();
            core.Child("Centre").Size(2, 2).At(Align::Center);
        });
    });
}

// The component gets two transforms: the whole hand, which moves, and an empty node at the
// fingertip, which marks the point that should meet the target.
TemplatePtr HandTemplate() {
    return Once([] {
        return MakeTemplate("TutorialHand", [](Node& root) {
            const UiBuilder hand = UiBuilder(root).Size(HandSize.x, HandSize.y);
            auto& component = hand.Add<TutorialHand>();
            component._handTransform = hand.Get<UiRect>();
            component._hand = hand.Picture("Picture", Sprite::Load("tutorial/hand")).Fill().Get<UiImage>();
            // Turns the fraction from the top left into an offset from the centre, with y flipped
            // because the picture counts downwards and the layout upwards. Across: (30/128 - 0.5)
            // * 96 = -25.5. Up: (8/160 - 0.5) * 120 * -1 = 54. A new picture needs a new
            // FingertipInPicture, or the hand points beside its target.
            const Vec2 tip = (FingertipInPicture - Vec2(0.5f)) * HandSize * Vec2(1, -1);
            component._fingerTransform = hand.Child("Fingertip").Size(0, 0).At(Align::Center, tip).Get<UiRect>();
            // It slows down as it nears its goal, and so settles on it without overshooting.
            component._speedCurve = Curve({{0, 0}, {0.05f, 0.6f}, {0.5f, 2}, {1, 3}});
            component._moveSpeed = 600;
            component._speed = 1;
            component._baseHandMovespeed = 1;
            component._screenCenterOffset = {2, 2};
        });
    });
}

// Both parts start hidden, so an untouched panel neither dims nor blocks anything. The mask only
// dims and lets touches through to the control it frames; the locker draws nothing and catches
// every touch over the host.
TutorialPanel& BuildTutorialPanel(UiBuilder host) {
    const UiBuilder root = host.Child("TutorialPanel").Fill();
    auto& panel = root.Add<TutorialPanel>();
    panel._additionalTargetScale = 1.1f;
    // The size is only a start; the component holds the mask's rectangle to fit it to a target.
    const UiBuilder mask = root.Child("Mask").Size(100, 100).Hidden();
    auto& cutOut = mask.Add<CutOut>();
    cutOut.Color = theme::Dim;
    cutOut.TakesHits = false;
    panel._mask = mask.Get<UiRect>();
    panel._locker = root.Child("Locker").Fill().TakesHits().Hidden();
    return panel;
}

// The root fills the host but starts hidden. The part that moves is Dude, pivoted at its bottom
// middle, which is the point that the positions below describe.
TutorialDudePopup& BuildGuide(UiBuilder host) {
    const UiBuilder root = host.Child("TutorialDudePopup").Fill().Hidden();
    auto& popup = root.Add<TutorialDudePopup>();
    const UiBuilder dude = root.Child("Dude").Width(GuideWidth).Pivot({0.5f, 0}).At(Align::Bottom);
    dude.Row(theme::Gap).FitHeight();
    popup._dude = dude.Get<UiRect>();

    const UiBuilder figure = dude.Child("Figure").Size(FigureWidth, FigureWidth * 1.2f);
    figure.Picture("Guide", Sprite::Load("tutorial/guide")).Fill();
    // Only the figure is mirrored. The bubble stays out of this list, or its text would read
    // backwards.
    popup._flippedObjects.emplace_back(figure.GetNode());
    const UiBuilder button = figure.Child("DudeButton").Fill().TakesHits();
    popup._dudeButton = &button.Add<UiButton>();
    // Only while a step gives it something to do.
    popup._dudeButtonGraphic = button.GetNode().GetComponent<Graphic>();
    // With hits left on, the invisible button over the figure would swallow touches meant for the
    // game while the guide merely stands there.
    popup._dudeButtonGraphic->TakesHits = false;

    const UiBuilder bubble = dude.Panel("Bubble").Flex().Column(theme::Gap, 32).FitHeight().TakesHits(false);
    bubble.Outline(theme::Accent, theme::PanelRadius);
    popup._dialog = bubble.Paragraph("", theme::BodyText).Get<UiText>();
    popup._tapToContinue = bubble.Label("Tap anywhere to continue", theme::SmallText, theme::Accent);

    // Bottom middle, bottom right and bottom left, high in the middle, and high on the right: anchored positions from
    // the bottom middle of the screen, in canvas units.
    popup._positions = {{0, 24, 0}, {440, 24, 0}, {-440, 24, 0}, {0, 600, 0}, {440, 560, 0}};
    return popup;
}

// PositionIndex counts from 0 in BuildGuide's list of five: Idle has 3, so he speaks from {0, 600,
// 0}. Lines for the equipment window use 0, the bottom middle. Several texts name the item that
// OnboardingScript asks for, such as Human, Pistol, Crate and Steel Rope, so a change of item
// there needs a change of words here.
std::shared_ptr<TutorialDudeData> GuideLines() {
    using enum TutorialDudeStep;
    auto data = std::make_shared<TutorialDudeData>();
    data->ScreenPresentation = {
        {.DudeStep = CreateRagdoll,
         .Text = "Let's make a friend! Open the Library, choose Living and drag a Human out into the world.",
         .PositionIndex = 1},
        {.DudeStep = EquipRagdoll,
         .Text = "Tap your human to open its menu, then choose Equipment.",
         .PositionIndex = 1},
        {.DudeStep = EquipMenu,
         .Text = "This is the equipment window. Pick a group to see what fits.",
         .PositionIndex = 0},
        {.DudeStep = EquipSuit, .Text = "Pick a suit to dress your human.", .PositionIndex = 0},
        {.DudeStep = EquipWeapon,
         .Text = "Open the weapons and put a Pistol in your human's hand.",
         .PositionIndex = 0},
        {.DudeStep = CloseEquipMenu, .Text = "Looking sharp! Tap Done to close the window.", .PositionIndex = 0},
        {.DudeStep = ShootBullets,
         .Text = "Hold your human with one finger, then slide a second finger away to shoot. Shots: "
                 "DUDEPROGRESSSHOOTLINE",
         .PositionIndex = 1},
        {.DudeStep = CreateWeapon, .Text = "Drag a weapon out of the Library.", .PositionIndex = 1},
        {.DudeStep = ShootFlamethrower,
         .Text = "Keep a second finger down to keep the flames going.",
         .PositionIndex = 1},
        {.DudeStep = ChangeSuit, .Text = "Try on another suit in the equipment window.", .PositionIndex = 0},
        {.DudeStep = Walk, .Text = "Tap your human and choose Walk to send it on its way.", .PositionIndex = 1},
        {.DudeStep = Idle,
         .Text = "Welcome to the sandbox! Everything you place here falls, rolls and breaks. Let me show you around.",
         .PositionIndex = 3,
         .TapToContinue = true},
        {.DudeStep = Build, .Text = "Now open Containers and drag out a Crate.", .PositionIndex = 1},
        // The tool step closes its line as soon as it is read: unless it waited for a tap, no one would see it.
        {.DudeStep = Blocks,
         .Text = "Let's tie things together! Open Tools, choose Binding and pick the Steel Rope.",
         .PositionIndex = 1,
         .TapToContinue = true},
        {.DudeStep = Congratulations,
         .Text = "That's the basics! The rest is up to you: build, break and have fun.",
         .PositionIndex = 3,
         .TapToContinue = true,
         .AutoClose = true},
    };
    return data;
}

}  // namespace plonx::tutorial
