/*
 * Keeps the enabled cameras in one shared list and maps points between the world and the screen.
 * Enabling a camera appends it, and `All` sorts the same list in place. Conversions to and from
 * the world go through `WorldToPixels` and `PixelsToWorld`, which share the scale of
 * `UnitsPerPixel` and so undo each other.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

struct EnabledCameras {
    std::vector<Camera*> List;
};

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : PerRun<EnabledCameras>().List) {
        // With `<=` a later camera wins a tie: depths 0, -1, -1 give the third.
        if (!main || camera->Depth <= main->Depth) {
            main = camera;
        }
    }
    return main;
}

const std::vector<Camera*>& Camera::All() {
    std::vector<Camera*>& cameras = PerRun<EnabledCameras>().List;
    // An insertion sort keeps cameras of one depth in the order of enabling.
    for (auto next = cameras.begin(); next != cameras.end(); ++next) {
        // Everything before `next` is sorted already, so depths 0, 2, 1 become 0, 1, 2 when the 1
        // is rotated in front of the 2.
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next,
                    next + 1);
    }
    return cameras;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::WorldBounds() const {
    return PixelsToWorld(Screen::Size()).Bounds({{0, 0}, Screen::Size()});
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return PixelsToWorld(Screen::Size()).Point(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return WorldToPixels(Screen::Size()).Point(worldPoint);
}

Vec2 Camera::ViewportToWorld(Vec2 viewportPoint) const {
    return ScreenToWorld(ViewportToScreen(viewportPoint));
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const {
    return ScreenToViewport(WorldToScreen(worldPoint));
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    return screenPoint / Screen::Size();
}

Vec2 Camera::ViewportToScreen(Vec2 viewportPoint) const {
    return viewportPoint * Screen::Size();
}

Affine Camera::WorldToPixels(Vec2 targetSize) const {
    const Vec2 scale(1 / UnitsPerPixel(targetSize));
    // The right-hand factor acts first: the node moves to the origin, then the roll is undone, and
    // the result is scaled and centred on the target.
    return Affine::FromPose(targetSize / 2.0f, -GetNode().Rotation(), scale) * Affine{.Origin = -GetNode().Position()};
}

Affine Camera::PixelsToWorld(Vec2 targetSize) const {
    const Vec2 scale(UnitsPerPixel(targetSize));
    return Affine::FromPose(GetNode().Position(), GetNode().Rotation(), scale) * Affine{.Origin = -targetSize / 2.0f};
}

float Camera::UnitsPerPixel(Vec2 targetSize) const {
    constexpr float LeastSize = 1e-3f;
    // Only the height sets the scale: size 5 on 720 pixels gives 1/72 of a unit. The floor keeps
    // `WorldToPixels` from dividing by zero.
    return 2 * std::max(OrthographicSize, LeastSize) / targetSize.y;
}

void Camera::OnEnable() {
    PerRun<EnabledCameras>().List.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<EnabledCameras>().List, this);
}

}  // namespace engine
