/*
 * Keeps the ids of the savable parts around a node and turns a tree of providers into records in
 * two ways. GetObjectModel marks what is due, then walks down and refreshes the live records in
 * place, while Snapshot makes separate records straight from the parts and nodes. Both rely on one
 * flag in each provider: whatever changes the parts, their ids or the tracked id sets it, and
 * Rebuild clears it. A provider is also due when one below it is due or has been destroyed.
 */
#include "game/saves/models/model_provider.h"

#include <algorithm>
#include <limits>

#include "game/objects/object_controller.h"

namespace plonx {
namespace {

std::vector<MappedComponentSavableData> SavableDataOf(const std::vector<MappedSavableComponent>& parts) {
    std::vector<MappedComponentSavableData> list;
    list.reserve(parts.size());
    for (const MappedSavableComponent& part : parts) {
        // A destroyed part is left out, since ToSavableData dereferences it.
        if (part.serializedComponent) {
            list.push_back(part.ToSavableData());
        }
    }
    return list;
}

/// A file may hold any id, the largest too.
int IdAfter(int id) {
    // Adding one to the largest int would overflow, so the count starts again at 0.
    return id == std::numeric_limits<int>::max() ? 0 : id + 1;
}

}  // namespace

ISavableComponent* MappedSavableComponent::SavableComponent() const {
    // Null also comes back for a living component that is not savable.
    const Component* component = serializedComponent.Get();
    return component ? component->As<ISavableComponent>() : nullptr;
}

MappedComponentSavableData MappedSavableComponent::ToSavableData() const {
    const ISavableComponent& part = *serializedComponent->As<ISavableComponent>();
    return {uniqueId, part.GenericSavableInitializationModel(), part.GenericSavableRuntimeModel()};
}

// The result points into the list, so it holds only until the list is changed.
const MappedSavableComponent* FindMapped(const std::vector<MappedSavableComponent>& list, int uniqueId) {
    const auto found = std::ranges::find(list, uniqueId, &MappedSavableComponent::uniqueId);
    return found == list.end() ? nullptr : &*found;
}

ObjectModelPtr ModelProvider::GetObjectModel(bool forceUpdate) {
    // Collect looks at one provider's flag at a time and calls through its children unchecked.
    // Marking first carries a change upwards, and makes a provider with a destroyed child rebuild,
    // which drops that child.
    MarkDueRebuilds();
    return Collect(forceUpdate);
}

void ModelProvider::PrefetchForSnapshot() const {
    Prefetch(this, SnapshotBytes());
}

void ModelProvider::PrefetchRecord(int level) const {
    // A record that is due will be replaced, so nothing of it is worth fetching.
    if (_actualModel && !_isNeedToGenerateObjectModel) {
        _actualModel->PrefetchModels(level);
    }
}

std::size_t ModelProvider::SnapshotBytes() const {
    // This counts on the order of the members: one that a snapshot reads must be declared before
    // the flag, or it is not fetched.
    return static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&_isNeedToGenerateObjectModel + 1) -
                                    reinterpret_cast<const std::byte*>(this));
}

const SharedId& ModelProvider::PrepareSnapshot() {
    // Only this provider's own flag is asked here; a change below comes to light in SnapshotBelow.
    // The reference returned lies inside the record, so it may not outlast the next rebuild.
    if (_isNeedToGenerateObjectModel || !_actualModel) {
        Rebuild();
    }
    return _actualModel->objectTrackedId;
}

ObjectModelPtr ModelProvider::Snapshot(const ObjectModelPtr& earlier, bool full, ModelTwins* twins) {
    bool isDue = false;
    return SnapshotBelow(earlier, full, nullptr, isDue, twins);
}

ObjectModelPtr ModelProvider::SnapshotBelow(const ObjectModelPtr& earlier, bool full, const SharedId* objectId,
                                            bool& isDue, ModelTwins* twins) {
    // The children come first, since whether this record is rebuilt depends on theirs. Reading the parts' models
    // changes nothing, so the order does not matter otherwise. The node, which is read last, is fetched meanwhile.
    GetNode().PrefetchPose();
    for (const MappedModelProvider& child : MappedChildProviders) {
        child.childProvider.Prefetch(SnapshotBytes());
    }
    const auto alive = static_cast<std::size_t>(std::ranges::count_if(
        MappedChildProviders, [](const MappedModelProvider& child) { return bool(child.childProvider); }));
    // A destroyed child makes the record due as well, for Rebuild is what takes it off the list.
    isDue = _isNeedToGenerateObjectModel || alive != MappedChildProviders.size();
    // Earlier children are matched by position, so an earlier record with another number of them
    // is no use for comparison.
    const bool isAligned = earlier && earlier->childObjectModelsList.size() == alive;
    ChildSnapshots children(isAligned ? earlier.get() : nullptr, alive);
    // A full record compares the parts' models, which lie four pointers beyond a provider, with those of its earlier
    // record. The children's and their earlier records' are fetched a level at a time, a child later for each level, so
    // that no fetch waits long for the one before it. This record's own, whose levels before the models its parent's
    // walk has fetched, are compared last, after the children.
    const bool isStaged = full;
    // The index counts destroyed children too, so it may run ahead of the earlier record's. That
    // costs a useless fetch at worst.
    const auto stage = [&](std::size_t index, int level) {
        if (index < MappedChildProviders.size()) {
            if (const ModelProvider* provider = MappedChildProviders[index].childProvider.Get()) {
                provider->PrefetchRecord(level);
            }
        }
        if (isAligned && index < earlier->childObjectModelsList.size()) {
            earlier->childObjectModelsList[index].objectModel->PrefetchModels(level);
        }
    };
    if (isStaged) {
        PrefetchRecord(SnapshotFetchLevels - 1);
        if (isAligned) {
            earlier->PrefetchModels(SnapshotFetchLevels - 1);
        }
        // With four levels this fetches level 0 of children 0 to 2, level 1 of children 0 and 1,
        // and level 2 of child 0. Level 3 is left to each child's own call.
        for (int level = 0; level + 1 < SnapshotFetchLevels; ++level) {
            for (std::size_t index = 0; static_cast<int>(index) + level + 1 < SnapshotFetchLevels; ++index) {
                stage(index, level);
            }
        }
    }
    // The record's own id as it is now, unless it is rebuilt below.
    const SharedId* ownId = _actualModel && !isDue ? &_actualModel->objectTrackedId : nullptr;
    for (std::size_t index = 0; index < MappedChildProviders.size(); ++index) {
        if (isStaged) {
            for (int level = 0; level + 1 < SnapshotFetchLevels; ++level) {
                // At child 0 this takes level 0 of child 3, level 1 of child 2 and level 2 of
                // child 1, so each child has had its first three levels when its turn comes.
                stage(index + static_cast<std::size_t>(SnapshotFetchLevels - 1 - level), level);
            }
        }
        if (ModelProvider* provider = MappedChildProviders[index].childProvider.Get()) {
            bool isChildDue = false;
            // The pointer to the own id stays good through the loop, because this record is
            // replaced only after it.
            children.Add(provider->SnapshotBelow(children.NextEarlier(), full, ownId, isChildDue, twins));
            isDue = isDue || isChildDue;
        }
    }
    if (isDue || !_actualModel) {
        // Waiting until now lets a change in any child count, and the flag alone would not show
        // it.
        Rebuild();
    }
    // The parts of an object mostly have its id, which they then share, and a snapshot touches one text for them all.
    if (objectId && _actualModel->objectTrackedId == *objectId) {
        _actualModel->objectTrackedId = *objectId;
    }
    return _actualModel->SnapshotSharingWith(TransformModel(GetNode()), std::move(children),
                                             isAligned ? earlier : nullptr, full, twins);
}

bool ModelProvider::IsNeedToGenerateObjectModel() const {
    // The same test as in MarkDueRebuilds, but it marks nothing and stops at the first provider
    // that is due.
    return _isNeedToGenerateObjectModel ||
           std::ranges::any_of(MappedChildProviders, [](const MappedModelProvider& child) {
               return !child.childProvider || child.childProvider->IsNeedToGenerateObjectModel();
           });
}

bool ModelProvider::MarkDueRebuilds() {
    bool isDue = _isNeedToGenerateObjectModel;
    for (const MappedModelProvider& child : MappedChildProviders) {
        ModelProvider* provider = child.childProvider.Get();
        // Every child is visited, so that each marks those below it.
        isDue = (!provider || provider->MarkDueRebuilds()) || isDue;
    }
    if (isDue) {
        // If only a grandchild is due, it, its parent and this provider are marked, while their
        // siblings keep their records.
        _isNeedToGenerateObjectModel = true;
    }
    return isDue;
}

ObjectModelPtr ModelProvider::Collect(bool forceUpdate) {
    if (forceUpdate || _isNeedToGenerateObjectModel || !_actualModel) {
        Rebuild();
    }
    // From here the record is changed in place, so whoever holds it sees the new transforms.
    _actualModel->UpdateModel(TransformModel(GetNode()));
    // A rebuilt record starts with no children. Its entries follow the order of the child
    // providers.
    _actualModel->childObjectModelsList.resize(MappedChildProviders.size());
    for (std::size_t i = 0; i < MappedChildProviders.size(); ++i) {
        _actualModel->childObjectModelsList[i].objectModel = MappedChildProviders[i].childProvider->Collect(false);
    }
    return _actualModel;
}

Component* ModelProvider::TryGetMappedComponent(const std::string& targetProviderInternalId, int mappedComponentId) {
    if (uniqueInternalId == targetProviderInternalId) {
        // The matching provider settles the search: if it lacks the part, the answer is null and
        // no other is asked.
        return FindOwnPart(mappedComponentId);
    }
    for (const ModelProvider* provider : GetAllProviders()) {
        if (provider->uniqueInternalId == targetProviderInternalId) {
            return provider->FindOwnPart(mappedComponentId);
        }
    }
    return nullptr;
}

std::optional<int> ModelProvider::IdOf(const Component& part) const {
    for (const auto* list : {&_runtimeMappedChildComponents, &staticMappedComponentList}) {
        for (const MappedSavableComponent& mapped : *list) {
            if (mapped.serializedComponent == &part) {
                return mapped.uniqueId;
            }
        }
    }
    // No number could stand for a missing part, since 0 is an ordinary id.
    return std::nullopt;
}

void ModelProvider::SetRuntimeComponentConcreteId(const ISavableComponent& component, int id) {
    for (MappedSavableComponent& mapped : _runtimeMappedChildComponents) {
        if (mapped.SavableComponent() == &component) {
            mapped.uniqueId = id;
            // The present record still holds the old id.
            _isNeedToGenerateObjectModel = true;
        }
    }
}

std::vector<ModelProvider*> ModelProvider::GetAllProviders() {
    std::vector<ModelProvider*> providers{this};
    for (const MappedModelProvider& child : MappedChildProviders) {
        if (child.childProvider) {
            const std::vector<ModelProvider*> below = child.childProvider->GetAllProviders();
            providers.insert(providers.end(), below.begin(), below.end());
        }
    }
    return providers;
}

void ModelProvider::Awake() {
    BaseObjectComponent::Awake();
    if (objectController) {
        // Rebuild copies the tracked id into the record, which would otherwise go on showing the
        // old one.
        objectController->OnTrackedIdUpdated.Subscribe(this, [this] { _isNeedToGenerateObjectModel = true; });
    }
}

void ModelProvider::OnComponentAddedInKeeper(BaseObjectComponent& component) {
    // A part already on either list keeps its id and is not entered twice, and a part under a
    // child provider is left to that child.
    if (!component.As<ISavableComponent>() || IdOf(component) || !IsInOwnArea(component.GetNode())) {
        return;
    }
    _runtimeMappedChildComponents.push_back({NextRuntimeId(), component});
    _isNeedToGenerateObjectModel = true;
}

void ModelProvider::OnComponentRemovedInKeeper(BaseObjectComponent& component) {
    if (component.As<ISavableComponent>()) {
        // Only the runtime entry goes. A part of the static list keeps its entry and its id there.
        std::erase_if(_runtimeMappedChildComponents,
                      [&component](const auto& mapped) { return mapped.serializedComponent == &component; });
        _isNeedToGenerateObjectModel = true;
    }
}

bool ModelProvider::IsInOwnArea(const Node& node) const {
    const auto belongsTo = [&node](const MappedModelProvider& child) {
        return child.childProvider && node.IsAtOrBelow(child.childProvider->GetNode());
    };
    // The node of a child provider itself already belongs to the child.
    return node.IsAtOrBelow(GetNode()) && std::ranges::none_of(MappedChildProviders, belongsTo);
}

int ModelProvider::NextRuntimeId() const {
    // Numbering goes on from the last entry and skips ids in use in either list. With static ids
    // 0, 1 and 2 and no runtime parts, it tries 0 and ends at 3.
    int id = _runtimeMappedChildComponents.empty() ? 0 : IdAfter(_runtimeMappedChildComponents.back().uniqueId);
    while (FindMapped(staticMappedComponentList, id) || FindMapped(_runtimeMappedChildComponents, id)) {
        id = IdAfter(id);
    }
    return id;
}

Component* ModelProvider::FindOwnPart(int id) const {
    for (const auto* list : {&_runtimeMappedChildComponents, &staticMappedComponentList}) {
        for (const MappedSavableComponent& mapped : *list) {
            // An entry whose part is destroyed is passed over, so a living part with the same id
            // can still be found.
            if (mapped.uniqueId == id && mapped.serializedComponent) {
                return mapped.serializedComponent.Get();
            }
        }
    }
    return nullptr;
}

void ModelProvider::Rebuild() {
    std::erase_if(MappedChildProviders, [](const MappedModelProvider& child) { return !child.childProvider; });

    // A new record, not the old one emptied, so that those who hold the old one keep it as it was.
    // The transform and the children are left to the caller.
    _actualModel = std::make_shared<ObjectModel>();
    _actualModel->modelProviderInternalId = uniqueInternalId;
    _actualModel->staticMappedSavableDataList = SavableDataOf(staticMappedComponentList);
    _actualModel->runtimeMappedSavableDataList = SavableDataOf(_runtimeMappedChildComponents);
    // Without a controller the record keeps its default id and parameters.
    if (objectController) {
        _actualModel->objectTrackedId = objectController->TrackedObjectId();
        _actualModel->IdentificationParams = objectController->CurrentInitializationModel();
    }
    _isNeedToGenerateObjectModel = false;
}

}  // namespace plonx
