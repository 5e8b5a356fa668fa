/*
 * Builds the controls that appear on and around an object, plus a temperature panel that belongs
 * to the screen instead. BuildObjectCanvas makes the root and the frame; the frame it returns is
 * the parent for the resize, rotate, extend and paste panels, so it comes first. Each builder
 * creates nodes, adds the game's component and hands it the nodes or templates that it works with.
 * The canvas and the panels start hidden, and a panel inside the frame shows only while both it
 * and the canvas root are active.
 */
#include "authored/screens/functions/function_panels.h"

#include "authored/screens/kit/shapes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/panels/change_temperature_function_panel.h"
#include "game/functions_tools/panels/copy_paste_function_panel.h"
#include "game/functions_tools/panels/extend_function_panel.h"
#include "game/functions_tools/panels/extend_function_panel_button.h"
#include "game/functions_tools/panels/object_resize_panel.h"
#include "game/functions_tools/panels/object_rotate_angle.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/functions_tools/panels/object_rotate_stick.h"
#include "game/functions_tools/panels/resize_object_slider.h"
#include "game/input_ui/sizing/rem_reference_size.h"

namespace plonx {

namespace {

using theme::TouchSize;

/// The ink round a control, which sets it off from whatever lies behind it in the world.
constexpr float Rim = 5;
constexpr float HandleSize = 52;
constexpr float ButtonSize = 76;

/// A round face with an icon. It takes no hits.
UiBuilder Knob(UiBuilder parent, float diameter, Color color, std::string_view icon) {
    // The rim is the ink disc showing round a smaller face: a diameter of 52 gives a face of 42
    // and an icon of about 32. The icon is a child of the outer disc, added after the face so that
    // it lies on top.
    const UiBuilder knob = parent.Disc("Knob", diameter, theme::Ink);
    knob.Disc("Face", diameter - 2 * Rim, color);
    knob.Icon(icon, diameter * 0.62f, theme::TextOn(color));
    return knob;
}

UiBuilder Plate(UiBuilder parent, std::string name, Vec2 size) {
    return parent.Child(std::move(name)).Size(size.x, size.y).Background(theme::Panel, PillRadius).TakesHits(false);
}

TemplatePtr ResizeHandle() {
    return MakeTemplate("ResizeHandle", [](Node& root) {
        const UiBuilder handle = UiBuilder(root).Size(TouchSize, TouchSize).TakesHits();
        auto& slider = handle.Add<ResizeObjectSlider>();
        slider.SelfRectTransform = handle;
        slider.ImageRectTransform = Knob(handle, HandleSize, theme::Accent, "chevron_right");
    });
}

/// Just outside the handle on one side of the frame.
UiBuilder SizeLabel(UiBuilder panel, std::string name, Align side, Vec2 outwards) {
    const Vec2 size(232, 48);
    const UiBuilder plate = Plate(panel, std::move(name), size).At(side);
    // With its pivot in the middle, the plate is placed by its centre, so half its size is part of
    // the offset. For the width label that is 48 / 2 + 52 + Gap upwards, which leaves the near
    // edge 52 + Gap clear of the frame.
    plate.Rectangle().SetPivot({0.5f, 0.5f});
    plate.Rectangle().SetAnchoredPosition(outwards * (size / 2.0f + HandleSize + theme::Gap));
    return plate.Label("", 28).Fill();
}

void BuildStick(UiBuilder panel, ObjectRotatePanel& rotate) {
    constexpr float Thickness = 6;
    const UiBuilder root = panel.Child("RotateStick").Size(0, 0);
    // The ink rod is 6 + 2 * 5 = 16 wide, and the core, inset by the rim, keeps 6 of it.
    const UiBuilder rod = root.Child("Rod").Size(Thickness + 2 * Rim, TouchSize).At(Align::Bottom);
    rod.Background(theme::Ink, PillRadius).TakesHits(false);
    rod.Child("Core").Fill(Rim).Background(theme::Accent, PillRadius).TakesHits(false);
    const UiBuilder pivot = root.Disc("Pivot", 32, theme::Ink);
    pivot.Disc("Face", 32 - 2 * Rim, theme::Accent);
    // A child of the rod, fixed to its top, so it goes along when the rod turns or changes length.
    // The centred pivot puts the middle of the knob on the very end.
    const UiBuilder handle = rod.Child("RotateHandle").Size(TouchSize + 24, TouchSize + 24).At(Align::Top).TakesHits();
    handle.Rectangle().SetPivot({0.5f, 0.5f});
    Knob(handle, ButtonSize, theme::Accent, "function_rotate");

    auto& length = root.Add<RemReferenceSizeRotateStick>();
    length.targetTransform = panel;
    length.FunctionCanvas = panel;
    length.Stick = rod;
    length.sizeConstraint = ReferenceSizeConstraint::Exact;
    length.remMultiplier = 0.6f;

    auto& stick = root.Add<ObjectRotateStick>();
    stick.RotationHandle = handle;
    stick.PivotPoint = pivot;
    stick.remReferenceSizeRotateStick = length;
    rotate.ObjectRotateStick = stick;
}

/// `offset` moves it outwards from the point that it is put on.
ExtendFunctionPanelButton& RingButton(UiBuilder root, std::string name, Color color, std::string_view icon,
                                      float offset) {
    // The component sits on `root`, but only the face below it is shifted, so turning `root`
    // swings the button round the point at a fixed distance.
    const UiBuilder face = root.Child(std::move(name)).Size(TouchSize, TouchSize).At(Align::Center, {offset, 0});
    auto& button = root.Add<ExtendFunctionPanelButton>();
    button.Face = Knob(face, ButtonSize, color, icon);
    button._button = face.Clickable();
    return button;
}

template <class Panel>
Panel& BuildRing(UiBuilder frame, const std::string& name, Color color, const char* icon) {
    // Far enough out to clear the button in the middle, even on a small object.
    constexpr float ArrowOffset = 76;
    const UiBuilder root = frame.Child(name + "Panel").Fill().Hidden();
    auto& panel = root.Add<Panel>();
    panel.RemoveButton = RingButton(root.Child("Remove"), "RemoveButton", theme::Danger, "trash", 0);
    // The closure outlives this call. It holds a copy of the string, while `icon` is a bare
    // pointer, so callers have to pass a literal or other text that lives as long as the template.
    // Discs 76 wide at an offset of 76 just touch one centred on the same point.
    panel.DirectionButtonPrefab = MakeTemplate("Arrow", [name, color, icon](Node& node) {
        RingButton(UiBuilder(node), name + "Button", color, icon, ArrowOffset);
    });
    return panel;
}

}  // namespace

ObjectCanvas BuildObjectCanvas(UiBuilder screen) {
    const UiBuilder root = screen.Child("InteractableObjectCanvas").Fill().Hidden();
    const UiBuilder frame = root.Child("Frame");
    auto& canvas = root.Add<InteractableObjectCanvas>();
    canvas.BaseRectTransform = frame;
    canvas.ScalableRectTransform = frame.Child("Scalable");
    canvas.RootCanvas = screen;
    return {canvas, frame};
}

ObjectResizePanel& BuildResizePanel(UiBuilder frame) {
    constexpr float BoxRadius = 8;
    const UiBuilder root = frame.Child("ResizePanel").Fill().Hidden();
    // The negative inset pushes the outline 8 units outside the frame on each side.
    root.Outline(theme::Paper, BoxRadius).Fill(-BoxRadius);
    auto& panel = root.Add<ObjectResizePanel>();
    panel.SliderPrefab = ResizeHandle();
    panel.widthSizeText = SizeLabel(root, "Width", Align::Top, {0, 1});
    panel.heightSizeText = SizeLabel(root, "Height", Align::Right, {1, 0});
    return panel;
}

ObjectRotatePanel& BuildRotatePanel(UiBuilder frame) {
    const UiBuilder root = frame.Child("RotatePanel").Fill().Hidden();
    auto& panel = root.Add<ObjectRotatePanel>();

    const UiBuilder plate = Plate(root, "Angle", {144, 72});
    auto& angle = plate.Add<ObjectRotateAngle>();
    angle.AngleText = plate.Label("", 40, theme::Accent).Fill();
    // Clear of the HUD, along every edge.
    angle.AdditionalPositionOffset = {240, 100};
    angle.Frame = frame;
    angle.Clearance = 208;
    panel.ObjectRotateAngle = angle;
    BuildStick(root, panel);
    return panel;
}

ExtendFunctionPanel& BuildExtendPanel(UiBuilder frame) {
    return BuildRing<ExtendFunctionPanel>(frame, "Extend", theme::Accent, "plus");
}

CopyPasteFunctionPanel& BuildCopyPastePanel(UiBuilder frame) {
    return BuildRing<CopyPasteFunctionPanel>(frame, "Paste", theme::Accent, "arrow_right");
}

ChangeTemperatureFunctionPanel& BuildTemperaturePanel(UiBuilder screen) {
    constexpr float Inset = 12;
    constexpr std::size_t MaxDigits = 9;
    // The height leaves exactly TouchSize for the row once 12 units of padding are taken off above
    // and below. The field starts at width 0 and flexes, so it gets what the icon and the unit
    // leave.
    const UiBuilder root = screen.Panel("TemperaturePanel").Size(384, TouchSize + 2 * Inset).Row(Inset, Inset).Hidden();
    root.Icon("function_temperature", theme::IconSize, theme::Accent);
    auto& panel = root.Add<ChangeTemperatureFunctionPanel>();
    panel._temperatureInput = root.Field("TemperatureField", {}, MaxDigits).Width(0).Flex();
    root.Label("°C").Width(theme::IconSize);
    return panel;
}

}  // namespace plonx
