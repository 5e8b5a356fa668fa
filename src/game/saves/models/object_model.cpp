#include "game/saves/models/object_model.h"

#include <algorithm>

#include "game/objects/catalogue/object_identification.h"

namespace plonx {
namespace {

std::vector<MappedComponentSavableData> CloneAll(const std::vector<MappedComponentSavableData>& list) {
    std::vector<MappedComponentSavableData> copies;
    copies.reserve(list.size());
    for (const MappedComponentSavableData& entry : list) {
        copies.push_back(entry.Clone());
    }
    return copies;
}

template <class T>
std::shared_ptr<T> CloneOrShare(const std::shared_ptr<T>& model, const std::shared_ptr<T>& earlier) {
    return model && earlier && model->IsCopiedBy(*earlier) ? earlier : CloneOf(model);
}

std::vector<MappedComponentSavableData> CloneOrShareAll(const std::vector<MappedComponentSavableData>& list,
                                                        const std::vector<MappedComponentSavableData>& earlier) {
    if (list.size() != earlier.size()) {
        return CloneAll(list);
    }
    std::vector<MappedComponentSavableData> copies;
    copies.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        copies.push_back({list[i].uniqueId, CloneOrShare(list[i].InitializationModel, earlier[i].InitializationModel),
                          CloneOrShare(list[i].RuntimeModel, earlier[i].RuntimeModel)});
    }
    return copies;
}

/// Whether CloneOrShareAll would give the earlier list itself.
bool IsSharedBy(const std::vector<MappedComponentSavableData>& list,
                const std::vector<MappedComponentSavableData>& earlier) {
    const auto isShared = [](const auto& model, const auto& earlierModel) {
        return model ? earlierModel && model->IsCopiedBy(*earlierModel) : !earlierModel;
    };
    return list.size() == earlier.size() && std::ranges::equal(list, earlier, [&](const auto& entry, const auto& old) {
               return entry.uniqueId == old.uniqueId && isShared(entry.InitializationModel, old.InitializationModel) &&
                      isShared(entry.RuntimeModel, old.RuntimeModel);
           });
}

void RestoreIfHolder(IModel* model, const ReferenceTargets& targets) {
    if (auto* holder = dynamic_cast<ISavableRuntimeReferenceHolder*>(model)) {
        holder->RestoreReference(targets);
    }
}

}  // namespace

MappedComponentSavableData MappedComponentSavableData::Clone() const {
    return {uniqueId, CloneOf(InitializationModel), CloneOf(RuntimeModel)};
}

void MappedComponentSavableData::RestoreReferences(const ReferenceTargets& targets) const {
    RestoreIfHolder(InitializationModel.get(), targets);
    RestoreIfHolder(RuntimeModel.get(), targets);
}

void MappedComponentSavableData::Members(Archive& saved) {
    saved("uniqueId", uniqueId);
    saved("InitializationModel", InitializationModel);
    saved("RuntimeModel", RuntimeModel);
}

const MappedComponentSavableData* FindSavableData(const std::vector<MappedComponentSavableData>& list, int uniqueId) {
    const auto found = std::ranges::find(list, uniqueId, &MappedComponentSavableData::uniqueId);
    return found == list.end() ? nullptr : &*found;
}

void SavableChildObjectModel::Members(Archive& saved) {
    saved("objectModel", objectModel);
}

ObjectModelPtr ObjectModel::Clone() const {
    return CopyTree(true);
}

ObjectModelPtr ObjectModel::SimpleClone() const {
    return CopyTree(false);
}

const ObjectModelPtr& ChildSnapshots::NextEarlier() const {
    static const ObjectModelPtr None;
    return _earlier ? _earlier->childObjectModelsList[_added].objectModel : None;
}

void ChildSnapshots::Add(ObjectModelPtr record) {
    if (_areEarlier) {
        const std::vector<SavableChildObjectModel>& earlier = _earlier->childObjectModelsList;
        if (record == earlier[_added].objectModel) {
            ++_added;
            return;
        }
        _areEarlier = false;
        _records.reserve(_count);
        _records.assign(earlier.begin(), earlier.begin() + static_cast<std::ptrdiff_t>(_added));
    } else if (_records.empty()) {
        _records.reserve(_count);
    }
    _records.push_back({std::move(record)});
    ++_added;
}

ObjectModelPtr ObjectModel::CloneSharingWith(const ObjectModelPtr& earlier, bool full) const {
    const bool isAligned = earlier && earlier->childObjectModelsList.size() == childObjectModelsList.size();
    ChildSnapshots children(isAligned ? earlier.get() : nullptr, childObjectModelsList.size());
    for (const auto& [child] : childObjectModelsList) {
        children.Add(child->CloneSharingWith(children.NextEarlier(), full));
    }
    return SnapshotSharingWith(transformModel, std::move(children), isAligned ? earlier : nullptr, full);
}

ObjectModelPtr ObjectModel::SnapshotSharingWith(const TransformModel& transform, ChildSnapshots children,
                                                const ObjectModelPtr& earlier, bool full) const {
    // The cheap members first: most nodes that have changed have moved.
    const bool isSameNode = earlier && children.AreEarlier() && transform == earlier->transformModel &&
                            IdentificationParams == earlier->IdentificationParams &&
                            objectTrackedId == earlier->objectTrackedId &&
                            modelProviderInternalId == earlier->modelProviderInternalId;
    if (isSameNode &&
        (full ? IsSharedBy(staticMappedSavableDataList, earlier->staticMappedSavableDataList) &&
                    IsSharedBy(runtimeMappedSavableDataList, earlier->runtimeMappedSavableDataList)
              : earlier->staticMappedSavableDataList.empty() && earlier->runtimeMappedSavableDataList.empty())) {
        return earlier;
    }
    ObjectModelPtr copy = CopyWithoutChildren(full && !earlier);
    copy->transformModel = transform;
    copy->childObjectModelsList = children.AreEarlier() ? earlier->childObjectModelsList : children.Take();
    if (full && earlier) {
        copy->staticMappedSavableDataList =
            CloneOrShareAll(staticMappedSavableDataList, earlier->staticMappedSavableDataList);
        copy->runtimeMappedSavableDataList =
            CloneOrShareAll(runtimeMappedSavableDataList, earlier->runtimeMappedSavableDataList);
    }
    return copy;
}

ObjectModelPtr ObjectModel::CreateIntermediateModel(const ObjectModel& nextModel, float t, bool full) const {
    ObjectModelPtr blended = CopyWithoutChildren(full);
    blended->childObjectModelsList.reserve(childObjectModelsList.size());
    blended->transformModel = transformModel.CreateIntermediateModel(nextModel.transformModel, t);
    for (const auto& [child] : childObjectModelsList) {
        // Even an unblended child is copied, since the parts that receive its models go on to change them.
        const ObjectModel* nextChild = nextModel.FindChild(child->modelProviderInternalId);
        blended->childObjectModelsList.push_back(
            {nextChild ? child->CreateIntermediateModel(*nextChild, t, full) : child->Clone()});
    }
    return blended;
}

void ObjectModel::RestoreReferences(const ReferenceTargets& targets) const {
    for (const auto* list : {&staticMappedSavableDataList, &runtimeMappedSavableDataList}) {
        for (const MappedComponentSavableData& entry : *list) {
            entry.RestoreReferences(targets);
        }
    }
}

const ObjectModel* ObjectModel::FindChild(const SharedId& providerId) const {
    for (const auto& [child] : childObjectModelsList) {
        if (child->modelProviderInternalId == providerId) {
            return child.get();
        }
    }
    return nullptr;
}

void ObjectModel::Members(Archive& saved) {
    objectTrackedId.AsMember(saved, "objectTrackedId");
    modelProviderInternalId.AsMember(saved, "modelProviderInternalId");
    saved("transformModel", transformModel);
    saved("staticMappedSavableDataList", staticMappedSavableDataList);
    saved("runtimeMappedSavableDataList", runtimeMappedSavableDataList);
    saved("childObjectModelsList", childObjectModelsList);
    saved("IdentificationParams", IdentificationParams);
}

void ObjectModel::AfterRead() {
    std::erase_if(childObjectModelsList, [](const SavableChildObjectModel& child) { return !child.objectModel; });
}

ObjectModelPtr ObjectModel::CopyWithoutChildren(bool full) const {
    auto copy = std::make_shared<ObjectModel>();
    copy->objectTrackedId = objectTrackedId;
    copy->modelProviderInternalId = modelProviderInternalId;
    copy->transformModel = transformModel;
    copy->IdentificationParams = full ? CloneOf(IdentificationParams) : IdentificationParams;
    if (full) {
        copy->staticMappedSavableDataList = CloneAll(staticMappedSavableDataList);
        copy->runtimeMappedSavableDataList = CloneAll(runtimeMappedSavableDataList);
    }
    return copy;
}

ObjectModelPtr ObjectModel::CopyTree(bool full) const {
    ObjectModelPtr copy = CopyWithoutChildren(full);
    copy->childObjectModelsList.reserve(childObjectModelsList.size());
    for (const auto& [child] : childObjectModelsList) {
        copy->childObjectModelsList.push_back({child->CopyTree(full)});
    }
    return copy;
}

}  // namespace plonx
