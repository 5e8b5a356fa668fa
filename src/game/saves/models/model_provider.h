#pragma once

#include <vector>

#include "game/objects/components/savable_part.h"
#include "game/saves/models/object_model.h"

namespace plonx {

class ModelProvider;
class ObjectController;

/// Whether a provider's children are initialized and rebuilt before its own parts, after them, or not at all.
enum class InitializationMode { None = 0, ChildrenFirst = 1, ParentFirst = 2 };

/// A savable part under the id that its provider gave it.
struct MappedSavableComponent {
    int uniqueId = 0;
    Ref<Component> serializedComponent;

    /// Null once the part has been destroyed.
    ISavableComponent* SavableComponent() const;
    /// The part's current models themselves. The part must exist.
    MappedComponentSavableData ToSavableData() const;
};

/// The living parts of one of a provider's lists, as ending an initialization calls them. Only the initializer reads
/// it.
struct RankedParts;

/// A provider below another, under its own id.
struct MappedModelProvider {
    SharedId uniqueInternalId;
    Ref<ModelProvider> childProvider;
};

/// Gives ids to the savable parts at and below its node, down to the next provider, and makes the record of that node.
/// Every savable object has one on its root. AssignStableIds fills all authored fields but the mode.
class ModelProvider final : public BaseObjectComponent {
public:
    // What a snapshot reads of every provider comes first, so that it lies in few cache lines.

    /// The nearest providers below.
    std::vector<MappedModelProvider> MappedChildProviders;

private:
    ObjectModelPtr _actualModel;
    bool _isNeedToGenerateObjectModel = true;

public:
    /// A GUID, unique within the object.
    SharedId uniqueInternalId;
    /// The nearest controller at or above the node.
    Ref<ObjectController> objectController;
    /// The parts that the template put there.
    std::vector<MappedSavableComponent> staticMappedComponentList;
    plonx::InitializationMode InitializationMode = plonx::InitializationMode::ChildrenFirst;

    /// The parts that have joined the node's keeper during play.
    const std::vector<MappedSavableComponent>& RuntimeMappedChildComponents() const {
        return _runtimeMappedChildComponents;
    }

    /// The node's record, as a live view: Clone it to keep it. Unless it is rebuilt, it is the same record as last time
    /// with new transforms. Forcing a rebuild does not reach the children.
    ObjectModelPtr GetObjectModel(bool forceUpdate);

    /// Starts to fetch what Snapshot reads of the provider itself.
    void PrefetchForSnapshot() const;
    /// The levels of PrefetchRecord.
    static constexpr int SnapshotFetchLevels = 4;
    /// Starts to fetch one level of what a full snapshot compares of the record: 0 the record, 1 the lists of its
    /// parts' models, 2 their entries and 3 the models, each reading what the level before it fetched.
    void PrefetchRecord(int level) const;
    /// Rebuilds this provider's own record if it is due, and gives the tracked id that the record now has, by which an
    /// earlier one is found. Call Snapshot next.
    const SharedId& PrepareSnapshot();
    /// What cloning GetObjectModel(false) with CloneSharingWith(earlier, full) gives, made straight from the parts
    /// and nodes: the live records are left as they were, and a node that has not changed since `earlier` is not
    /// copied. The nodes of one snapshot share equal models through `twins`.
    ObjectModelPtr Snapshot(const ObjectModelPtr& earlier, bool full, ModelTwins* twins = nullptr);

    /// Whether the record of this provider or of one below is to be rebuilt.
    bool IsNeedToGenerateObjectModel() const;
    void SetIsNeedToGenerateObjectModel(bool isNeeded) { _isNeedToGenerateObjectModel = isNeeded; }

    /// The part with this id in the provider with that id, here or below, or null.
    Component* TryGetMappedComponent(const std::string& targetProviderInternalId, int mappedComponentId);
    /// The id of one of this provider's own parts.
    std::optional<int> IdOf(const Component& part) const;

    /// Gives a run-time part that has been made again the id under which it was saved.
    void SetRuntimeComponentConcreteId(const ISavableComponent& component, int id);

    /// This provider and all below it, parents first.
    std::vector<ModelProvider*> GetAllProviders();

    /// Calls `own()`, and `child(ModelProvider&, const ObjectModel*)` for each child provider with its record in
    /// `model` or null, in the order of the initialization mode.
    template <class Own, class Child>
    void VisitInOrder(const ObjectModel* model, Own&& own, Child&& child) {
        if (InitializationMode != plonx::InitializationMode::ChildrenFirst) {
            own();
        }
        for (std::size_t i = 0;
             InitializationMode != plonx::InitializationMode::None && i < MappedChildProviders.size(); ++i) {
            const MappedModelProvider& mapped = MappedChildProviders[i];
            if (ModelProvider* provider = mapped.childProvider.Get()) {
                child(*provider, model ? model->FindChild(mapped.uniqueInternalId) : nullptr);
            }
        }
        if (InitializationMode == plonx::InitializationMode::ChildrenFirst) {
            own();
        }
    }

private:
    void Awake() override;
    void OnComponentAddedInKeeper(BaseObjectComponent& component) override;
    void OnComponentRemovedInKeeper(BaseObjectComponent& component) override;

    bool IsInOwnArea(const Node& node) const;
    int NextRuntimeId() const;
    Component* FindOwnPart(int id) const;
    /// Marks for a rebuild each provider here and below that is to be rebuilt, since one below it is, and says
    /// whether this one is. The tree is walked once, where asking each provider would walk it again for each level.
    bool MarkDueRebuilds();
    ObjectModelPtr Collect(bool forceUpdate);
    /// Snapshot, which says whether the record of this provider or of one below had to be rebuilt. `objectId` is null,
    /// or the tracked id of the record above.
    /// The bytes of a provider up to the last member that a snapshot reads.
    std::size_t SnapshotBytes() const;
    ObjectModelPtr SnapshotBelow(const ObjectModelPtr& earlier, bool full, const SharedId* objectId, bool& isDue,
                                 ModelTwins* twins);
    void Rebuild();

    std::vector<MappedSavableComponent> _runtimeMappedChildComponents;

public:
    // Last, since no snapshot reads it.
    /// The order in which the parts of the static list and of the runtime list end an initialization, as the
    /// initializer ranked them last. It holds while the list names the same parts and those live, so that a rewind,
    /// which ends an initialization in every frame, does not read every part to rank it again.
    std::shared_ptr<const RankedParts> endingOrders[2];
};

/// The first entry with this id, or null.
const MappedSavableComponent* FindMapped(const std::vector<MappedSavableComponent>& list, int uniqueId);

}  // namespace plonx
