#include "game/functions_tools/panels/extend_function_panel_button.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/panels/interactable_object_canvas.h"
#include "game/functions_tools/panels/reachable_area.h"

namespace plonx {

namespace {

/// How far, in sizes of its face, an arrow may move along its own side of the object.
constexpr float FarthestOnItsSide = 3;

}  // namespace

void ExtendFunctionPanelButton::Awake() {
    _button->OnClick.Subscribe(this, [this] {
        // A copy, since the click sets the buttons up anew.
        if (const std::function<void()> action = OnClick) {
            action();
        }
    });
}

void ExtendFunctionPanelButton::Setup(InteractableObjectCanvas& objectCanvas, const Node& target,
                                      EnumDirection direction, std::function<void()> onClick) {
    _objectCanvas = objectCanvas;
    _buttonDirection = direction;
    OnClick = std::move(onClick);
    const Vec2 outwards = CastToVector2(direction) * Vec2(Sign(target.LossyScale().x), 1);
    GetNode().SetLocalRotation(direction == EnumDirection::None ? 0 : AngleOf(outwards));
}

void ExtendFunctionPanelButton::Place() const {
    using enum ReferenceSizeDimension;
    GetNode().SetPosition(_objectCanvas->GetObjectBoundPositionAtDirection(_buttonDirection));
    if (_buttonDirection == EnumDirection::None) {
        GetNode().SetRotation(0);
    }

    UiRect& rectangle = UiRect::Of(GetNode());
    const Vec2 scale = Vec2(GetNode().LossyScale()) / Vec2(_objectCanvas->RootCanvas->GetNode().LossyScale());
    const Vec2 reference = _objectCanvas->BaseRectTransform->Size();
    Vec2 size = rectangle.Size();
    for (const auto [axis, dimension] : {std::pair(0, Width), std::pair(1, Height)}) {
        if (referenceSizeDimension == dimension || referenceSizeDimension == Both) {
            size[axis] = ReferenceSizeUtils::UpdateDimensionValue(size[axis], reference[axis], scale[axis],
                                                                  referenceSizeConstraint, referenceSizeMult, 1);
        }
    }
    rectangle.SetSize(size);
}

void ExtendFunctionPanelButton::KeepReachable(ReachableArea& area) const {
    const Rect face = FaceBounds();
    // An arrow stays on the side of the object that it points to. Where the HUD leaves room there only far off, it
    // would read as another object's, and takes the nearest place on any side instead.
    const HalfPlane side{_objectCanvas->BaseRectTransform->GetNode().Position(),
                         _buttonDirection == EnumDirection::None ? Vec2() : GetNode().Right()};
    Vec2 shift = area.ShiftToClear(face, side);
    const bool isOnItsSide = area.IsClear(face, shift, side);
    if (!isOnItsSide || Length(shift) > FarthestOnItsSide * face.Size().y) {
        const Vec2 anywhere = area.ShiftToClear(face);
        if (area.IsClear(face, anywhere) && (!isOnItsSide || Length(anywhere) < Length(shift))) {
            shift = anywhere;
        }
    }
    GetNode().SetPosition(GetNode().Position() + shift);
    area.Occupy({face.Min + shift, face.Max + shift});
}

Rect ExtendFunctionPanelButton::FaceBounds() const {
    return Face->ScreenBounds();
}

}  // namespace plonx
