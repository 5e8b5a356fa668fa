#include "game/functions_tools/panels/object_rotate_angle.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"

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
    const Vec2 margin = (UiRect::Of(GetNode()).Size() + AdditionalPositionOffset) * Vec2(GetNode().LossyScale());
    const Vec2 toEdge(up.x >= 0 ? Screen::Size().x - center.x : center.x,
                      up.y >= 0 ? Screen::Size().y - center.y : center.y);
    const Vec2 room = glm::max(toEdge - margin, 0.0f);

    float reach = Dot(room, glm::abs(up));
    for (const int axis : {0, 1}) {
        if (reach * std::abs(up[axis]) > std::max(room[axis], 1.0f)) {
            reach = room[axis] / std::abs(up[axis]);
        }
    }
    GetNode().SetPose(center + up * reach, 0);
}

}  // namespace plonx
