/*
 * Places and joins objects in the running game while its time scale is zero; once a location is
 * open, only Settle lets time run. Positions go by solid colliders and not by an object's origin,
 * so callers can stack one piece on another. Joints are made with the game's own tools, and each
 * use ends in LeaveTool.
 */
#include "stage.h"

#include <optional>

#include "engine/physics/colliders/collider.h"
#include "game/common/signals.h"
#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "support/player.h"

namespace plonx {
namespace {

/// Between an object and what it stands on, so that the two do not push each other apart.
constexpr float Clearance = 0.012f;

// Starts from the first solid collider, so that no empty rectangle at the origin is included. If
// no collider is both enabled and solid, value() throws.
Rect SolidBounds(const Node& object) {
    std::optional<Rect> bounds;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger()) {
            bounds = bounds.value_or(collider->Bounds());
            bounds->Encapsulate(collider->Bounds());
        }
    }
    return bounds.value();
}

}  // namespace

// Returns a reference to the Prop it is called on, often a temporary from Stand, so callers must
// keep the result as a copy.
const Stage::Prop& Stage::Prop::Frozen() const {
    Object->ObjectsPhysicsController->ChangeObjectFreezeState(true);
    return *this;
}

// Bounds stays as it was measured before the flip.
const Stage::Prop& Stage::Prop::FacingLeft() const {
    Object->ObjectFlipper->Flip();
    return *this;
}

Stage::Stage(Player& player, const std::string& location, Vec2 middle, float zoom) : _player(player) {
    _game.Open(location);
    GameShortcuts::Service<TimeScaleService>().SetTimeScale(0);
    GameShortcuts::Service<CameraZoom>().ChangeCameraZoom(zoom);
    GameShortcuts::Service<CameraMovement>().Secure2DMovePosition(middle);
    _player.RunFrames(1);
}

Stage::Prop Stage::Stand(const std::string& id, Vec2 foot, float degrees) {
    ObjectController& object = _game.Spawn(id, foot);
    Node& node = object.GetNode();
    node.SetRotation(degrees);
    const Rect bounds = SolidBounds(node);
    // Brings the middle of the underside to the foot. With a foot at y 0 and a solid part that
    // reaches down to -0.2, the object rises by 0.212 and its underside ends at 0.012. The turn
    // comes earlier because it changes these bounds.
    node.SetPosition(node.Position() + foot + Vec2(0, Clearance) - Vec2(bounds.Center().x, bounds.Min.y));
    return {object, SolidBounds(node)};
}

void Stage::Join(const std::string& tool, const Prop& first, Vec2 firstPoint, const Prop& second, Vec2 secondPoint) {
    GameShortcuts::PickTool(tool);
    const auto& signals = GameShortcuts::Service<SignalBus>();
    signals.Fire(ObjectToolsSignals::CustomCreateFirstPoint{first.Object->GetNode(), firstPoint});
    signals.Fire(ObjectToolsSignals::CustomCreateConnectingPointToTarget{second.Object->GetNode(), secondPoint});
    LeaveTool();
}

void Stage::Join(const std::string& tool, const Prop& first, const Prop& second) {
    Join(tool, first, first.Object->GetNode().Position(), second, second.Object->GetNode().Position());
}

void Stage::Pin(const std::string& tool, Vec2 point) {
    GameShortcuts::PickTool(tool);
    _player.Tap(_player.ToScreen(point));
    LeaveTool();
}

void Stage::Settle(float seconds) {
    GameShortcuts::Service<TimeScaleService>().SetTimeScale(1);
    _player.Wait(seconds);
    GameShortcuts::Service<TimeScaleService>().SetTimeScale(0);
}

void Stage::LeaveTool() {
    auto& tools = GameShortcuts::Service<ObjectToolsManager>();
    // Asked before the reset, while the joining tool is still the active one. A joint that missed
    // stops the build here, so the scene is not saved without it.
    if (tools.ActiveToolPerformedActions().empty()) {
        throw std::runtime_error("A tool found nothing to join");
    }
    tools.ResetToDefaultTool();
    _player.RunFrames(1);
}

}  // namespace plonx
