/*
 * Keeps an object's depth, layer name and order in its runtime model and copies them to the
 * sorting group that is drawn. The model's order includes the object's offset while the layers
 * service works without it, so the offset is added in `SetOrder` and taken off before an order
 * goes to the service. A new object is put at the front of its depth by `ApplyModels`; one with a
 * saved order waits in the service until `OnInitializationEnded`. The service calls `SetOrder`
 * back whenever it renumbers a stack.
 */
#include "game/objects/layers/object_render_layers_controller.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "game/objects/layers/object_layers_service.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {
namespace {

/// Orders and offsets in a file are held to this, so that no sum of them overflows.
constexpr int MaxSavedOrder = 1 << 24;

}  // namespace

const SavedType<ObjectRenderInitializationModel> ObjectRenderInitializationType(
    "Core.Layers.ObjectRenderInitializationModel");
const SavedType<ObjectRenderRuntimeModel> ObjectRenderRuntimeType("Core.Layers.ObjectRenderRuntimeModel");

void ObjectRenderInitializationModel::Members(Archive& saved) {
    saved("additionalLayerOffset", additionalLayerOffset);
    // A saved 40,000,000 becomes 16,777,216.
    additionalLayerOffset = std::clamp(additionalLayerOffset, -MaxSavedOrder, MaxSavedOrder);
}

void ObjectRenderRuntimeModel::Members(Archive& saved) {
    saved("currentEnvironmentLayer", currentEnvironmentLayer);
    saved("currentSortingLayerName", currentSortingLayerName);
    saved("currentSortingOrderInLayer", currentSortingOrderInLayer);
    currentSortingOrderInLayer = std::clamp(currentSortingOrderInLayer, -MaxSavedOrder, MaxSavedOrder);
}

void ObjectRenderLayersController::OnInitializationEnded() {
    // The first object to get here puts back all that wait at that moment; for the next ones the
    // call does nothing unless more have joined.
    _objectLayersService->ReturnToSavedOrders();
    // Limbs may have got their stains back after this part had hidden its object's.
    if (ActiveLayer() == EnvironmentLayer::Front) {
        SetActiveLayer(EnvironmentLayer::Front);
    }
}

void ObjectRenderLayersController::Validate() {
    // Called for its side effect: it makes sure that the group exists.
    SortingGroup();
    DefaultInitializationModel()->additionalLayerOffset = _layerOffset;
}

SortingGroup& ObjectRenderLayersController::SortingGroup() {
    if (!_sortingGroup) {
        // The type needs its namespace here, because inside the class the method of the same name
        // hides it. An assigned group skips this block and keeps its own layer.
        _sortingGroup = GetNode().EnsureComponent<engine::SortingGroup>();
        _sortingGroup->SortingLayer = SortingLayer::Middle;
    }
    return *_sortingGroup;
}

void ObjectRenderLayersController::ChangeEnabledState(bool state) {
    // Remembered because `ApplyModels` sets the group's state again.
    _isGrouped = state;
    SortingGroup().SetEnabled(state);
}

EnvironmentLayer ObjectRenderLayersController::ActiveLayer() const {
    return RuntimeModel() ? RuntimeModel()->currentEnvironmentLayer : EnvironmentLayer::Middle;
}

void ObjectRenderLayersController::SetActiveLayer(EnvironmentLayer layer) {
    EditState().currentEnvironmentLayer = layer;
    GetNode().ForEachNode([&](Node& node) {
        if (node.Tag() == tags::Decal) {
            node.SetActive(layer != EnvironmentLayer::Front);
        }
    });
}

void ObjectRenderLayersController::SetSortingLayer(std::string_view name) {
    EditState().currentSortingLayerName = name;
    UpdateGroupLayer();
}

void ObjectRenderLayersController::ChangeLayer(EnvironmentLayer layer, bool updatePhysics) {
    ShowAtDepth(layer);
    // From every stack: after a rewind the model no longer says which one the object was in.
    _objectLayersService->Remove(*this);
    // The old order still comes from the previous depth and decides the side. With a top of 5, an
    // object that had 3 lands above it as 6, while one that had 7 takes 5 and pushes the old top
    // to 6.
    SendToFront();
    if (updatePhysics) {
        UpdatePhysics(layer);
    }
}

void ObjectRenderLayersController::UpdatePhysics(EnvironmentLayer layer) {
    const bool isInPlay = layer == EnvironmentLayer::Middle;
    for (auto* collisions : Keeper()->GetAllComponentsOfType<ObjectCollisionsController>(true)) {
        collisions->IgnoreAllCollisions(!isInPlay);
    }
    for (auto* physics : Keeper()->GetAllComponentsOfType<ObjectsPhysicsController>(true)) {
        physics->ChangeGravityEnabledState(isInPlay);
    }
}

int ObjectRenderLayersController::Order() const {
    return RuntimeModel() ? RuntimeModel()->currentSortingOrderInLayer : -1;
}

void ObjectRenderLayersController::SetOrder(int order) {
    // Must not call the service's `ChangeOrder`, since the service calls this method in the middle
    // of renumbering.
    EditState().currentSortingOrderInLayer = order + Offset();
    UpdateGroupOrder();
}

void ObjectRenderLayersController::ChangeOrder(int order) {
    // Read before `SetOrder` overwrites it. With an offset of 10, order 13 means place 3; a
    // negative order means no place yet and is passed on as it is.
    const int oldOrder = Order() < 0 ? Order() : Order() - Offset();
    // Comes before the service call, which may renumber this object and set a different order. In
    // the reverse sequence that correction would be lost.
    SetOrder(order);
    _objectLayersService->ChangeOrder(ActiveLayer(), *this, oldOrder, order);
}

void ObjectRenderLayersController::SendToFront() {
    // Asks for the order of the current top, not one more: the service puts an object that comes
    // from below above the holder of that order.
    ChangeOrder(_objectLayersService->GetTopmostOrder(ActiveLayer()));
}

void ObjectRenderLayersController::SendToBack() {
    ChangeOrder(_objectLayersService->GetLowestOrder(ActiveLayer()));
}

void ObjectRenderLayersController::MoveOneLayerUp() {
    // Taking the upper neighbour's order swaps the two, as the service puts the object above that
    // neighbour.
    ChangeOrder(_objectLayersService->GetClosestAboveOrder(ActiveLayer(), *this));
}

void ObjectRenderLayersController::MoveOneLayerDown() {
    ChangeOrder(_objectLayersService->GetClosestBottomOrder(ActiveLayer(), *this));
}

void ObjectRenderLayersController::OverrideLayer(std::string name) {
    EditState().overrideLayer = std::move(name);
    EditState().hasOverrideLayer = true;
    UpdateGroupLayer();
}

void ObjectRenderLayersController::ClearLayerOverride() {
    // `currentSortingLayerName` was kept up to date under the override, so the group returns to
    // the present layer, not to the one it had when the override began.
    EditState().hasOverrideLayer = false;
    UpdateGroupLayer();
}

void ObjectRenderLayersController::OverrideOrder(int order) {
    EditState().overrideOrder = order;
    EditState().hasOverrideOrder = true;
    UpdateGroupOrder();
}

void ObjectRenderLayersController::ClearOrderOverride() {
    EditState().hasOverrideOrder = false;
    UpdateGroupOrder();
}

void ObjectRenderLayersController::Construct(Container& container) {
    container.Fill(_objectLayersService);
}

void ObjectRenderLayersController::Awake() {
    BaseObjectComponent::Awake();
    if (!RuntimeModel()) {
        SortingGroup().SortingLayer = SortingLayer::Middle;
    }
}

void ObjectRenderLayersController::OnDestroy() {
    // Null if `Construct` has not run. Leaving the stack here keeps the service from calling an
    // object that is gone.
    if (_objectLayersService) {
        _objectLayersService->OnObjectDestroyed(*this);
    }
    BaseObjectComponent::OnDestroy();
}

void ObjectRenderLayersController::ApplyModels() {
    // The saved name decides the depth, not the saved `currentEnvironmentLayer`; `ShowAtDepth`
    // then makes the two agree.
    const EnvironmentLayer layer = GameObjectSortingLayer::Parse(RuntimeModel()->currentSortingLayerName);
    if (Order() < 0) {
        ChangeLayer(layer, false);
    } else {
        ShowAtDepth(layer);
        // Draws the object at its saved order while it waits. For one that orders itself the
        // service queues nothing, so this is what gives the group its order.
        UpdateGroupOrder();
        // The offset comes off because `SetOrder` adds it again on return: a saved 13 with an
        // offset of 10 waits as 3 and comes back as 13.
        _objectLayersService->AwaitSavedOrder(layer, *this, Order() - Offset());
    }
    ChangeEnabledState(_isGrouped);
}

void ObjectRenderLayersController::ShowAtDepth(EnvironmentLayer layer) {
    SetSortingLayer(GameObjectSortingLayer::GetLayer(layer));
    SetActiveLayer(layer);
}

int ObjectRenderLayersController::Offset() const {
    return CurrentInitializationModel() ? CurrentInitializationModel()->additionalLayerOffset : 0;
}

void ObjectRenderLayersController::UpdateGroupLayer() {
    const ObjectRenderRuntimeModel& state = *RuntimeModel();
    const std::string& name = state.hasOverrideLayer ? state.overrideLayer : state.currentSortingLayerName;
    // A name that matches no sorting layer falls back to the default one.
    SortingGroup().SortingLayer = FindSortingLayer(name).value_or(SortingLayer::Default);
}

void ObjectRenderLayersController::UpdateGroupOrder() {
    const ObjectRenderRuntimeModel& state = *RuntimeModel();
    SortingGroup().SortingOrder = state.hasOverrideOrder ? state.overrideOrder : state.currentSortingOrderInLayer;
}

}  // namespace plonx
