/*
 * Builds the objects that join others: pins, which are a single picture with a round collider, and
 * links, which stretch between two ends. BuildJointObject gives the layer, the markers and the
 * drawing order of a joint. A link is drawn by one line renderer, which BuildLink shares with the
 * visualizer and with the node that marks its middle. The visualizer comes from AddLine or
 * AddBridge, which differ in where the collider sits.
 */
#include "authored/catalogue/tools/joint_objects.h"

#include "authored/catalogue/building/breaking.h"
#include "authored/screens/kit/theme.h"
#include "engine/physics/colliders/polyline_collider.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/markers/destroyable_tool.h"
#include "game/content/markers/tools_special_target.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/joints/controllers/connecting_tool_controller.h"
#include "game/functions_tools/joints/controllers/simple_tool_controller.h"
#include "game/functions_tools/joints/controllers/snap_to_connecting_point_position_updater.h"
#include "game/functions_tools/joints/visualizers/connecting_tool_line_physics_visualizer.h"
#include "game/functions_tools/joints/visualizers/connecting_tool_line_visualizer.h"
#include "game/functions_tools/joints/visualizers/connecting_tool_points_visualizer.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/geometry/update_position_to_line_renderer_center.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/object_collisions_controller.h"

namespace plonx {

namespace {

/// Lifts a joint above every object of its depth, also those that come later.
constexpr int JointOrderOffset = 10000;
constexpr float LineOutline = 0.01f;

ConnectingToolPointsVisualizer& AddEnds(ObjectBuilder& link, const LinkLook& look) {
    auto& ends = link.Add<ConnectingToolPointsVisualizer>();
    ends.StartPoint = link.Child("Start").Sprite(look.Start, 1).GetNode();
    // A look without an end picture uses the start picture at both ends.
    ends.EndPoint = link.Child("End").Sprite(look.End ? look.End : look.Start, 1).GetNode();
    return ends;
}

// The collider sits on the link itself. BuildLink sets the line renderer afterwards, as it does
// for a bridge.
AbstractLineVisualizer& AddLine(ObjectBuilder& link) {
    auto& visualizer = link.Add<ConnectingToolLineVisualizer>();
    visualizer.EdgeCollider = link.Add<PolylineCollider>();
    return visualizer;
}

// Nothing rests on the tools' layer, so the deck is on that of ordinary objects.
AbstractLineVisualizer& AddBridge(ObjectBuilder& link) {
    const ObjectBuilder deck = link.Child("Deck");
    deck.GetNode().SetLayer(GameObjectPhysicsLayer::Default);
    deck.Add<InteractableObject>();
    deck.Add<ToolsSpecialTarget>().BlockToolSpawn = true;

    auto& visualizer = link.Add<ConnectingToolLinePhysicsVisualizer>();
    // The collider goes on the deck, so that the deck's layer applies to it and the link can keep
    // its own.
    visualizer.EdgeCollider = deck.Add<PolylineCollider>();
    visualizer.EdgeCollider->SetMaterial(materials::Wood.Surface);
    return visualizer;
}

}  // namespace

void BuildJointObject(ObjectBuilder& joint) {
    joint.GetNode().SetLayer(GameObjectPhysicsLayer::Tools);
    joint.Add<InteractableObject>();
    joint.Add<DestroyableTool>();
    joint.Add<ObjectRenderLayersController>()._layerOffset = JointOrderOffset;
}

void BuildPin(ObjectBuilder& pin, const char* picture) {
    pin.Sprite(picture);
    // A trigger, so that the pin can overlap what it joins without pushing it away.
    pin.Circle().SetTrigger(true);
    pin.Add<CameraFollowTarget>();
    pin.Add<SimpleToolController>();
    pin.Add<SnapToConnectingPointPositionUpdater>();
}

void BuildLink(ObjectBuilder& link, const LinkLook& look) {
    auto& line = link.Add<LineRenderer>();
    line.SortingLayer = SortingLayer::Middle;
    line.OutlineWidth = look.IsOutlined ? LineOutline : 0;
    line.OutlineColor = theme::Ink;
    const ObjectBuilder middle = link.Child("Middle");
    // Stretching the link moves its centre, so the camera's target is a child that is kept there.
    middle.Add<UpdatePositionToLineRendererCenter>().LineRenderer = line;
    middle.Add<CameraFollowTarget>();

    AbstractLineVisualizer& visualizer = look.Shape == LinkShape::Bridge ? AddBridge(link) : AddLine(link);
    visualizer.LineRenderer = line;
    // Hit points above 0 leave the collider solid and let the link break. At 0 it becomes a
    // trigger that things pass through, so a bridge meant to bear weight needs a positive number.
    if (look.HitPoints > 0) {
        HasHealth(link, look.HitPoints, toughness::Soft);
    } else {
        visualizer.EdgeCollider->SetTrigger(true);
    }
    link.Add<ObjectCollisionsController>();
    // The right side of the assignment is evaluated first, so the end nodes exist before the
    // controller is added.
    link.Add<ConnectingToolController>().connectingToolVisualizers = {visualizer, AddEnds(link, look)};
}

}  // namespace plonx
