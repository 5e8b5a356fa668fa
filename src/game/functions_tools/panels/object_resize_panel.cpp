/*
 * Turns drags on a set of edge and corner handles into resize requests, and keeps the two size
 * labels readable. EnablePanel gives every supported direction a handle that calls back into
 * OnSliderValueChanged, which scales the pixels and passes them on to the resize handler. Awake
 * has to store the labels' resting places first, because each OnCanvasFitted starts from them
 * again.
 */
#include "game/functions_tools/panels/object_resize_panel.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/handlers/resize_function_handler.h"
#include "game/functions_tools/panels/reachable_area.h"
#include "game/functions_tools/panels/resize_object_slider.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

// The sign of the scale is dropped, so a mirrored object still shows a positive factor: 1.5 metres
// at a scale of -1.254 gives "1.50m (x1.25)".
std::string SizeText(float metres, float scale) {
    return fmt::format("{:.2f}m (x{:g})", metres, std::round(std::abs(scale) * 100) / 100);
}

// Mirrors the plate through the middle of its parent: an anchor of (0, 0.5) with an offset of
// (-20, 0) becomes (1, 0.5) with (20, 0). A second call undoes the first, which KeepReachable
// relies on.
void MoveToOppositeSide(UiRect& plate) {
    const Vec2 anchor = 1.0f - plate.AnchorMin();
    const Vec2 position = -plate.AnchoredPosition();
    plate.SetAnchors(anchor, anchor);
    plate.SetAnchoredPosition(position);
}

/// A label that the edge of the screen or the HUD cuts goes to the other side, if it is whole there, and otherwise
/// to the nearest place where it is, from whichever side is nearer to one.
void KeepReachable(UiRect& plate, const ObjectResizePanel::LabelPlace& resting, const ReachableArea& area) {
    // An earlier call may have shifted the plate, so it goes back to its resting place before
    // anything is measured. Otherwise the shifts would add up.
    plate.SetAnchors(resting.Anchor, resting.Anchor);
    plate.SetAnchoredPosition(resting.Position);
    const Rect restingBounds = plate.ScreenBounds();
    if (area.IsClear(restingBounds)) {
        return;
    }
    const Vec2 restingShift = area.ShiftToClear(restingBounds);
    MoveToOppositeSide(plate);
    const Rect bounds = plate.ScreenBounds();
    Vec2 shift = area.ShiftToClear(bounds);
    // ShiftToClear returns a move even when no place is clear, so each shift is checked before it
    // is trusted. If the opposite side is clear as it stands, its shift is zero and the resting
    // one cannot be shorter. If neither side has a clear place, the plate ends on its resting
    // side.
    const bool isRestingNearer =
        area.IsClear(restingBounds, restingShift) && LengthSquared(restingShift) < LengthSquared(shift);
    if (!area.IsClear(bounds, shift) || isRestingNearer) {
        MoveToOppositeSide(plate);
        shift = restingShift;
    }
    plate.GetNode().SetPosition(plate.GetNode().Position() + shift);
}

}  // namespace

void ObjectResizePanel::Awake() {
    for (auto [text, resting] : {std::pair(heightSizeText, &_heightPlace), std::pair(widthSizeText, &_widthPlace)}) {
        const UiRect& plate = UiRect::Of(*text->GetNode().Parent());
        *resting = {plate.AnchorMin(), plate.AnchoredPosition()};
    }
}

void ObjectResizePanel::Construct(Container& container) {
    ObjectAbstractFunctionPanel::Construct(container);
    container.Fill(_intersectionHandler, _resizeFunctionHandler);
}

void ObjectResizePanel::EnablePanel(std::shared_ptr<ResizeFunctionData> resizeFunctionData,
                                    InteractableObject& invoker) {
    ObjectAbstractFunctionPanel::EnablePanel(invoker, std::move(resizeFunctionData), {.RootTarget = true});
    SpawnSliders();
    OnCanvasFitted();
}

void ObjectResizePanel::OnCanvasFitted() {
    UpdateSizeTexts();
    const ReachableArea area(*InteractableObjectCanvas->RootCanvas);
    // The panel's up points below the horizon once it is turned by more than 90 degrees. The plate
    // is turned before KeepReachable, which measures its bounds on the screen.
    const bool isUpsideDown = GetNode().Up().y < 0;
    for (const auto& [text, resting] :
         {std::pair(heightSizeText, _heightPlace), std::pair(widthSizeText, _widthPlace)}) {
        Node& plate = *text->GetNode().Parent();
        plate.SetLocalRotation(isUpsideDown ? 180 : 0);
        KeepReachable(UiRect::Of(plate), resting, area);
    }
}

void ObjectResizePanel::SpawnSliders() {
    const std::vector<EnumDirection>& directions = CashedFunctionData->SupportedDirections;
    // The pool only grows. Handles beyond the supported directions are switched off, which also
    // ends a drag that they were in.
    while (_availableSliders.size() < directions.size()) {
        _availableSliders.emplace_back(Instantiate(SliderPrefab, GetNode()).RequireComponent<ResizeObjectSlider>());
    }
    for (std::size_t i = 0; i < _availableSliders.size(); ++i) {
        ResizeObjectSlider& slider = *_availableSliders[i];
        slider.GetNode().SetActive(i < directions.size());
        if (i < directions.size()) {
            slider.Initialize(*_intersectionHandler, directions[i],
                              std::bind_front(&ObjectResizePanel::OnSliderValueChanged, this));
        }
    }
}

void ObjectResizePanel::OnSliderValueChanged(EnumDirection direction, Vec2 delta) {
    // The orthographic size makes the same drag count for more when the camera shows more of the
    // scene.
    delta *= CashedFunctionData->InputMult() * SceneCamera->OrthographicSize;
    if (CashedFunctionData->Discrete) {
        // Small moves add up until x reaches a whole step, which then goes to both axes with the
        // sign of x. The exchange empties the sum: three moves of 0.1 give one step of 0.25, and
        // the next starts from zero.
        _modifiedDelta += delta;
        if (std::abs(_modifiedDelta.x) < DiscreteStep) {
            return;
        }
        delta = Vec2(DiscreteStep * Sign(std::exchange(_modifiedDelta, {}).x));
    }
    _resizeFunctionHandler->ResizeObject(!IsSimpleDirection(direction), delta);
}

void ObjectResizePanel::UpdateSizeTexts() const {
    if (!CashedObjectController) {
        return;
    }
    const Vec2 size = InteractableObjectCanvas->CachedObjectWorldBoundsSize();
    const Vec2 scale = ResizeFunctionHandler::GetCurrentScale(
        *CashedObjectController, FirstInObject<ObjectScaleController>(CashedObjectController.Get()));
    heightSizeText->SetText(SizeText(size.y, scale.y));
    widthSizeText->SetText(SizeText(size.x, scale.x));
}

}  // namespace plonx
