/*
 * Places one resize handle on the rectangle of its parent and turns a finger's moves into outward
 * pixels for a callback. Initialize sets the direction and callback before it subscribes, and can
 * run again when the handle is reused. A drag lasts from a press that this handle wins until a
 * release or until it is disabled.
 */
#include "game/functions_tools/panels/resize_object_slider.h"

#include <limits>

#include "engine/ui/ui_rect.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

namespace {

// Handles of a small object can overlap under one finger. Each of them runs this on the same hits
// and finds the same nearest one, so only one starts to drag. Returns null when no handle was hit.
const ResizeObjectSlider* NearestSlider(Vec2 screenPoint, const IntersectionsData& data) {
    const ResizeObjectSlider* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Node>& node : data.Objects) {
        const auto* slider = node->GetComponent<ResizeObjectSlider>();
        if (slider && Distance(node->Position(), screenPoint) < least) {
            least = Distance(node->Position(), screenPoint);
            nearest = slider;
        }
    }
    return nearest;
}

}  // namespace

void ResizeObjectSlider::Initialize(IntersectionHandler& intersectionHandler, EnumDirection targetDirection,
                                    ValueChanged onValueChanged) {
    _targetDirection = targetDirection;
    _onSliderValueChanged = std::move(onValueChanged);
    UpdatePosition();
    intersectionHandler.OnPointerDownIntersectionsData.Resubscribe(this, &ResizeObjectSlider::OnPointerDown);
    intersectionHandler.OnPointerMoveIntersectionsData.Resubscribe(this, &ResizeObjectSlider::OnPointerMove);
    intersectionHandler.OnPointerUpIntersectionsData.Resubscribe(this, &ResizeObjectSlider::Release);
}

void ResizeObjectSlider::UpdatePosition() const {
    const Vec2 direction = CastToVector2(_targetDirection);
    const Vec2 anchor = (direction + 1.0f) / 2.0f;
    // Puts the picture's inner edge on the parent's edge. For a picture 60 wide in a node 100 wide
    // the inset is 0.2, so a handle to the right gets pivot (0.2, 0.5) and its empty margin lies
    // inside the object.
    const float inset = (1 - ImageRectTransform->Width() / SelfRectTransform->Width()) / 2;
    SelfRectTransform->SetAnchors(anchor, anchor);
    SelfRectTransform->SetPivot(direction * inset + (1.0f - direction) / 2.0f);
    ImageRectTransform->GetNode().SetLocalRotation(AngleOf(direction));
}

void ResizeObjectSlider::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data) {
    if (NearestSlider(finger->TouchPosition(), data) == this) {
        _isRegisteringInput = true;
    }
}

void ResizeObjectSlider::OnPointerMove(const InputDataPtr& finger, const IntersectionsData&) const {
    if (!_isRegisteringInput) {
        return;
    }
    // A corner's share of the move on each axis, so that the corner stays under the finger.
    const Vec2 direction = CastToVector2(_targetDirection);
    // Only the part of the move along the handle's turned direction counts, and moving inwards is
    // negative. Ten pixels outwards give 10 on an edge's axis, and about 7.07 on each axis of a
    // corner.
    const float outwards = Dot(finger->MoveDelta, Normalized(GetNode().TransformDirection(direction)));
    _onSliderValueChanged(_targetDirection, glm::abs(direction) * (outwards / Length(direction)));
}

}  // namespace plonx
