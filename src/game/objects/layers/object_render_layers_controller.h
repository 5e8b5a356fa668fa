#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderers/sorting.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/layers/environment_layer.h"

namespace plonx {

class IObjectLayersService;

class ObjectRenderInitializationModel final
    : public Model<ObjectRenderInitializationModel, ISavableInitializationModel> {
public:
    /// Added to the object's place in its stack.
    int additionalLayerOffset = 0;

    bool operator==(const ObjectRenderInitializationModel&) const = default;
    void Members(Archive& saved) override;
};

class ObjectRenderRuntimeModel final : public Model<ObjectRenderRuntimeModel, ISavableRuntimeModel> {
public:
    EnvironmentLayer currentEnvironmentLayer = EnvironmentLayer::Middle;
    std::string currentSortingLayerName{GameObjectSortingLayer::Middle};
    int currentSortingOrderInLayer = -1;

    // The overrides are not saved.
    bool hasOverrideLayer = false;
    std::string overrideLayer;
    bool hasOverrideOrder = false;
    int overrideOrder = -1;

    bool operator==(const ObjectRenderRuntimeModel&) const = default;
    void Members(Archive& saved) override;
};

/// Marks an object that orders itself, and so is in no stack.
class ICustomLayeredObject {
public:
    virtual ~ICustomLayeredObject() = default;
};

/// Holds an object's depth and its place in that depth's stack, and gives both to its sorting group.
class ObjectRenderLayersController final
    : public SavablePart<ObjectRenderInitializationModel, ObjectRenderRuntimeModel> {
public:
    Ref<engine::SortingGroup> _sortingGroup;
    int _layerOffset = 0;

    int InitializationPriority() const override { return -1; }
    /// Takes a loaded object back to its saved place in the stack.
    void OnInitializationEnded() override;
    void Validate() override;

    /// The authored group; without one, that of the node, which is added if need be.
    engine::SortingGroup& SortingGroup();
    /// Off, the object is no longer drawn as one group. It stays visible.
    void ChangeEnabledState(bool state);

    EnvironmentLayer ActiveLayer() const;
    /// Records the depth only, and hides the decals in front.
    void SetActiveLayer(EnvironmentLayer layer);
    void SetSortingLayer(std::string_view name);
    /// Moves the object to another depth, on top or just below the top.
    void ChangeLayer(EnvironmentLayer layer, bool updatePhysics);
    void MoveToFrontLayer() { ChangeLayer(EnvironmentLayer::Front, true); }
    void MoveToMiddleLayer() { ChangeLayer(EnvironmentLayer::Middle, true); }
    void MoveToBackLayer() { ChangeLayer(EnvironmentLayer::Back, true); }
    /// Collisions and gravity are on in the middle and off elsewhere, whatever the player had chosen.
    void UpdatePhysics(EnvironmentLayer layer);

    /// Its place in the stack plus its offset; -1 before it has one.
    int Order() const;
    /// Records a place without telling the stack; see `ChangeOrder`.
    void SetOrder(int order);
    void ChangeOrder(int order);
    void SendToFront();
    void SendToBack();
    void MoveOneLayerUp();
    void MoveOneLayerDown();

    // For what a character holds or wears: drawn elsewhere for a while, without leaving its place.
    void OverrideLayer(std::string name);
    void ClearLayerOverride();
    void OverrideOrder(int order);
    void ClearOrderOverride();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void ApplyModels() override;

    void ShowAtDepth(EnvironmentLayer layer);
    int Offset() const;
    void UpdateGroupLayer();
    void UpdateGroupOrder();

    IObjectLayersService* _objectLayersService = nullptr;
    bool _isGrouped = true;
};

}  // namespace plonx
