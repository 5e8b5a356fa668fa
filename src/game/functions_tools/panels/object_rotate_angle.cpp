/*
 * Places an upright angle label out along an object's up direction and writes whole degrees into
 * it. Enable stores the node to follow and places the label at once, and Place does nothing while
 * there is no node. Reach gives the distances that Place chooses between.
 */
#include "game/functions_tools/panels/object_rotate_angle.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/panels/reachable_area.h"

namespace plonx {

void ObjectRotateAngle::Construct(Container& container) {
    _sceneCamera = container.Resolve<Camera>();
}

void ObjectRotateAngle::Enable(Node& targetTransform) {
    _targetTransform = targetTransform;
    Place();
}

void ObjectRotateAngle::UpdateRotationAngleText(float angle) const {
    AngleText->SetText(fmt::format("{}°", std::lround(angle)));
}

void ObjectRotateAngle::Place() const {
    if (!_targetTransform) {
        return;
    }
    const Vec2 center = _sceneCamera->WorldToScreen(_targetTransform->DrawPosition());
    const Vec2 up = _targetTransform->Up();
    const float scale = GetNode().LossyScale().y;
    const float halfObject = Frame->Size().y / 2 * scale;
    const float ahead = Reach(center, up);
    const float behind = std::min(Reach(center, -up), halfObject + UiRect::Of(GetNode()).Width() * scale);
    // With a half object of 100, a clearance of 40 and a scale of 1, 120 ahead is less than 140,
    // so the label goes behind if there is more than 100 there. When both sides are tight it stays
    // ahead.
    const bool isCramped = ahead < halfObject + Clearance * scale && behind > halfObject;
    GetNode().SetPose(center + up * (isCramped ? -behind : ahead), 0);

    // What the HUD covers is not room.
    const ReachableArea area(*Canvas::RootOf(GetNode()));
    GetNode().SetPosition(GetNode().Position() + area.ShiftToClear(UiRect::Of(GetNode()).ScreenBounds()));
}

float ObjectRotateAngle::Reach(Vec2 center, Vec2 direction) const {
    const Vec2 margin = (UiRect::Of(GetNode()).Size() + AdditionalPositionOffset) * Vec2(GetNode().LossyScale());
    const Vec2 toEdge(direction.x >= 0 ? Screen::Size().x - center.x : center.x,
                      direction.y >= 0 ? Screen::Size().y - center.y : center.y);
    const Vec2 room = glm::max(toEdge - margin, 0.0f);

    // Starts from the room projected on the direction and shortens it until neither axis leaves
    // its room. Room (300, 100) along (0.6, 0.8) gives 260, and y cuts that to 100 / 0.8 = 125.
    // The floor of one pixel keeps an axis with almost no direction from being divided by.
    float reach = Dot(room, glm::abs(direction));
    for (const int axis : {0, 1}) {
        if (reach * std::abs(direction[axis]) > std::max(room[axis], 1.0f)) {
            reach = room[axis] / std::abs(direction[axis]);
        }
    }
    return reach;
}

}  // namespace plonx
