/*
 * Turns plain cells from the builder into the game's own pressable controls, and sets up window
 * hosts, sideways dragging and dialogs. State colours are computed once from the colours that the
 * graphics have at that moment and are stored as transitions on the control. A cell therefore has
 * to be coloured and filled before its colours are added.
 */
#include "authored/screens/kit/widget_kit.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/windows/dialog_gui.h"

namespace plonx::widgets {

namespace {

/// How far a pressed background turns towards paper, and a disabled one towards ink.
constexpr float PressedLift = 0.22f;
constexpr float DisabledSink = 0.6f;
/// A list cell has no pressed look, so its hover is what answers the finger.
constexpr float CellHoverLift = 0.07f;

/// A move must be this many degrees off the vertical to be a drag and not a scroll.
constexpr float ScrollCone = 35;

using StateColors = std::array<Color, ButtonStateCount>;

// The entries are normal, hovered, pressed, disabled and selected, in the order of the button
// states. A pressed button moves 22% towards paper: a channel of 0.2 heading for 1 becomes 0.2 +
// 0.8 * 0.22 = 0.376. A pressed cell already shows the accent, so nothing jumps if the press
// selects it.
StateColors BackgroundColors(Color normal, bool isCell) {
    const Color disabled = Lerp(normal, theme::Ink, DisabledSink);
    if (isCell) {
        return {normal, Lerp(normal, theme::Paper, CellHoverLift), theme::Accent, disabled, theme::Accent};
    }
    return {normal, normal, Lerp(normal, theme::Paper, PressedLift), disabled, theme::Accent};
}

// Follows the background: text turns to ink wherever that shows the accent, which for a cell
// includes the pressed state.
StateColors ForegroundColors(Color normal, bool isCell) {
    return {normal, normal, isCell ? theme::Ink : normal, theme::Muted, theme::Ink};
}

void AddForegroundColors(PressControl& control, const Node& parent, bool isCell) {
    for (const Node* child : parent.Children()) {
        auto* foreground = child->GetComponent<Graphic>();
        if (foreground && (child->Name() == "Label" || child->Name() == "Icon")) {
            control.Transitions.Add(ColorTransition(foreground, ForegroundColors(foreground->Color, isCell)));
        } else if (child->Name() == "Content") {
            // Descends only through children named "Content", at any depth. Labels inside other
            // containers keep their own colours.
            AddForegroundColors(control, *child, isCell);
        }
    }
}

}  // namespace

UiBuilder WindowHost(Node& node, int sortingOrder) {
    const UiBuilder host = UiBuilder::Screen(node, sortingOrder);
    host.Add<OnSceneWindowsController>().Canvas = host;
    return host;
}

// Call it once per control, after its children are made. Each call adds another set of
// transitions, based on the colours of that moment. A node without a graphic only gets the colours
// of its children.
void AddStateColors(PressControl& control) {
    const bool isCell = control.As<ListViewItem>() != nullptr;
    const Node& node = control.GetNode();
    if (auto* background = node.GetComponent<Graphic>()) {
        control.Transitions.Add(ColorTransition(background, BackgroundColors(background->Color, isCell)));
    }
    AddForegroundColors(control, node, isCell);
}

// The component is the game's `Button`, a `PressControl`, and not the `UiButton` that
// `UiBuilder::Button` adds.
UiBuilder AsButton(UiBuilder cell) {
    AddStateColors(cell.TakesHits().Add<Button>());
    return cell;
}

UiBuilder AsListItem(UiBuilder cell) {
    AddStateColors(cell.TakesHits().Add<ListViewItem>());
    return cell;
}

UiBuilder TextButton(UiBuilder parent, std::string name, std::string_view text, Color color) {
    return AsButton(parent.TextCell(std::move(name), text, color));
}

UiBuilder IconButton(UiBuilder parent, std::string name, std::string_view icon, Color color) {
    return AsButton(parent.IconCell(std::move(name), icon, color));
}

TemplatePtr CellTemplate(std::string name, Vec2 size, std::function<void(UiBuilder)> fill, Color color) {
    // Size, colour and `fill` are held by the template itself, so it can outlive this call.
    return MakeTemplate(std::move(name), [size, color, fill = std::move(fill)](Node& root) {
        const UiBuilder cell = UiBuilder(root).Size(size.x, size.y).Background(color);
        // The item comes before `fill`, because `AddContent` needs a content control on the cell.
        // The colours come after it, so that they cover the label, icon or content it adds.
        auto& item = cell.Add<ListViewItem>();
        fill(cell);
        AddStateColors(item);
    });
}

void DragSideways(ListView& list, TemplatePtr preview) {
    list.CanDragItems = true;
    list.ItemDragTemplate = std::move(preview);
    // Gives 35 to 145 and -145 to -35 degrees, measured from the vertical. A move at 90 drags to
    // one side, while one at 20 or 160 is left to scrolling.
    list.DragAngleRange = {{ScrollCone, 180 - ScrollCone}, {ScrollCone - 180, -ScrollCone}};
}

void FillDialog(UiBuilder window, DialogGUI& dialog, std::string question, std::string_view yes, std::string_view no) {
    const UiBuilder root = window.Child("Root").Fill().Hidden();
    // The question is moved into the dialog here, so the paragraph below has to read it from
    // there.
    dialog._chatText = std::move(question);
    dialog._rootGo = root;

    // A sibling of the dimming, which would flash if it were the button itself.
    root.Backdrop();
    // Lies over the backdrop and under the panel. A tap beside the panel reaches this button,
    // while the panel stops taps on itself.
    dialog._yesBgButton = root.Child("YesBackground").Fill().TakesHits().Add<UiButton>();

    // The width is fixed and the height follows the question. Padding leaves 880 - 2 * 48 = 784
    // for the text and for the answers, which share their row equally.
    const UiBuilder panel = root.Panel("Panel").Width(880).Column(32, 48).FitHeight();
    dialog._chatTextTmp = panel.Paragraph(dialog._chatText, 40).Aligned(Align::Top);
    const UiBuilder answers = panel.Child("Answers").Height(theme::TouchSize).Row(theme::Margin);
    dialog._noButton = answers.Button("NoButton", no).Flex();
    dialog._yesButton = answers.Button("YesButton", yes, theme::Accent).Flex();
}

}  // namespace plonx::widgets
