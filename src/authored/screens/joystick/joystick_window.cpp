/*
 * Builds the window with two sticks, a second fire button, a row of small buttons and a list of
 * animations, and stores the parts in the JoystickGUI that runs it. BuildJoystickWindow makes the
 * window and its fade group first, then both sticks, and passes the right one to BuildFireIcons,
 * which adds the fire icons to it. The overlays and the second fire button start hidden.
 */
#include "authored/screens/joystick/joystick_window.h"

#include "authored/catalogue/functions/function_presets.h"
#include "authored/screens/hud/hud_layout.h"
#include "authored/screens/kit/widget_kit.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/hud/joystick/joystic_equip_view_item.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/joystick/joystick_gui.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view.h"

namespace plonx {
namespace {

/// Big enough for a thumb to hold without looking.
constexpr float StickSize = 320;
constexpr float StickMargin = 64;
constexpr float StickDeadZone = 0.08f;
constexpr float SmallButton = 104;
constexpr float FireButton = 120;
/// Short enough that the open list ends above the right stick.
constexpr Vec2 AnimationCell{360, 100};
constexpr int VisibleAnimations = 5;

/// Marks a button while what it stands for is on.
Ref<UiImage> AddOverlay(UiBuilder button) {
    return button.Outline(theme::Accent).Named("Overlay").TakesHits(false).Hidden().Get<UiImage>();
}

UiBuilder RoundButton(UiBuilder parent, std::string name, std::string_view icon, float size) {
    return widgets::IconButton(parent, std::move(name), icon).Size(size, size);
}

JoysticViewElement& BuildStick(UiBuilder window, std::string name, Align corner, float side, bool followsKeyboard) {
    // The sign of side points inward from the corner: 1 moves the left stick 64 to the right, -1
    // moves the right stick 64 to the left, and both go 64 up.
    const UiBuilder stick = window.Stick(std::move(name), StickSize).At(corner, {side * StickMargin, StickMargin});
    auto& control = stick.Get<UiStick>();
    control.FollowsKeyboard = followsKeyboard;
    // A thumb that rests on the stick does not aim.
    control.DeadZone = StickDeadZone;
    auto& view = stick.Add<JoysticViewElement>();
    view.Joystic = control;
    view._handlerImage = stick.Find("Knob/Rim").Get<UiImage>();
    view._defaulHandlerColor = theme::Paper;
    view._onEdgeHandlerColor = theme::Accent;
    return view;
}

// The knob and the fire button both get an empty IconHome at their centre, kept as the initial
// position of an icon. The button's offset of 64 + 320 = 384 both ways puts its bottom right
// corner on the top left corner of the stick's square.
void BuildFireIcons(JoysticViewElement& right, UiBuilder window) {
    const UiBuilder knob = UiBuilder(right.GetNode()).Find("Knob");
    const UiBuilder home = hud::Peg(knob, "IconHome", Align::Center, {});
    right._mainHandleInitialPosition = home;
    right._iconImage = knob.Icon("target", theme::IconSize, theme::Ink).Get<UiImage>();

    // Above the stick, where the thumb reaches it from the rim.
    const UiBuilder button = RoundButton(window, "AlternativeFire", "target", FireButton)
                                 .At(Align::BottomRight, {-StickMargin - StickSize, StickMargin + StickSize});
    right._alternativeButton = button.Get<Button>();
    right._aternativeImage = button.Find("Icon").Get<UiImage>();
    right._alternativeFireInitialPosition = hud::Peg(button, "IconHome", Align::Center, {});
    button.Hidden();
}

void BuildAnimationCell(UiBuilder cell) {
    auto& view = widgets::AddContent<JoysticEquipViewItem>(cell);
    const UiBuilder content(view.GetNode());
    view._image = content.Icon("", theme::IconSize).At(Align::Left, {theme::Gap, 0}).Get<UiImage>();
    // The label starts after the icon and a gap on both sides of it: 2 * 16 + 56 = 88.
    view._label = content.Label("", theme::BodyText)
                      .At(Align::Left, {theme::Gap * 2 + theme::IconSize, 0})
                      .Aligned(Align::Left)
                      .Get<UiText>();
}

Ref<ListView> BuildAnimationList(UiBuilder window) {
    const auto cell = widgets::CellTemplate("JoystickAnimationCell", AnimationCell, BuildAnimationCell);
    const float height = VisibleAnimations * (AnimationCell.y + hud::Seam) + hud::Seam;
    // The offset clears the row of small buttons: one edge margin above it, its height of 104 and
    // the same margin below. The width adds the two insets that the column's padding puts beside
    // the cells.
    const UiBuilder list = widgets::ScrollingList(window, "AnimationList", cell)
                               .Size(AnimationCell.x + 2 * hud::Inset, height)
                               .At(Align::TopRight, {-hud::Edge, -2 * hud::Edge - SmallButton})
                               .Background(theme::Panel, hud::Radius);
    list.Content().Column(hud::Seam, hud::Inset);
    return list.Get<ListView>();
}

}  // namespace

JoystickGUI& BuildJoystickWindow(UiBuilder host) {
    // It begins letting every touch through, since showing it is what makes it take them.
    const UiBuilder window = widgets::AddWindow<JoystickGUI>(host, "Assets/Content/GUI/JoystictGUI").Fading(0);
    auto& gui = window.Get<JoystickGUI>();
    gui._canvasGroup = window;
    gui._canvasGroup->BlocksRays = false;
    gui._ragdollObjectFunctionsPreset = JoystickCharacterFunctions();

    // Only the left stick follows the keyboard, so the keys do not move both sticks at once.
    gui._leftJoystick = BuildStick(window, "LeftJoystick", Align::BottomLeft, 1, true);
    gui._rightJoystick = BuildStick(window, "RightJoystick", Align::BottomRight, -1, false);
    // The right stick must be set by now, because its reference is followed here.
    BuildFireIcons(*gui._rightJoystick, window);

    // At sets the pivot to the top right corner, so when FitWidth widens the row it grows to the
    // left and keeps its margin.
    const UiBuilder buttons =
        window.Child("Buttons").At(Align::TopRight, {-hud::Edge, -hud::Edge}).Row(hud::Seam).FitWidth().FitHeight();
    const UiBuilder animation = RoundButton(buttons, "AnimationRagdoll", "function_animation", SmallButton);
    const UiBuilder follow = RoundButton(buttons, "CameraFollow", "function_camera_follow", SmallButton);
    RoundButton(buttons, "CloseButton", "close", SmallButton);
    gui._animationButton = animation;
    gui._overlayAnimation = AddOverlay(animation);
    gui._overlayFollowCam = AddOverlay(follow);
    gui._animationList = BuildAnimationList(window);
    return gui;
}

}  // namespace plonx
