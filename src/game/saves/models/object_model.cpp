/*
 * Copies, compares, blends and archives the tree of records that describes a placed object and its
 * child nodes. Deep copies give the new tree models of its own, while sharing copies reuse whole
 * records, lists or single models of an earlier snapshot or of an equal node in the same one. A
 * sharing copy is built from the leaves up: the children's records are gathered in a
 * ChildSnapshots, and SnapshotSharingWith then decides whether the earlier record can stand for
 * the parent too. A blend is made once as a tree and can then be moved through a flat list of
 * steps that point into it.
 */
#include "game/saves/models/object_model.h"

#include <algorithm>

#include "game/objects/catalogue/object_identification.h"

namespace plonx {
namespace {

// For copies whose models may be given to parts and changed there, so no entry shares a model with
// `list`.
std::vector<MappedComponentSavableData> CloneAll(const std::vector<MappedComponentSavableData>& list) {
    std::vector<MappedComponentSavableData> copies;
    copies.reserve(list.size());
    for (const MappedComponentSavableData& entry : list) {
        copies.push_back(entry.Clone());
    }
    return copies;
}

/// An equal twin, else the earlier model if it is equal, else a copy. The twin, which most often is the earlier model
/// too, is asked first: it is in cache.
template <class T>
std::shared_ptr<T> CloneOrShare(const std::shared_ptr<T>& model, const std::shared_ptr<T>* earlier,
                                const std::shared_ptr<T>* twin) {
    // A part may lack one of its two models, and its copy must lack it too, whatever the twin or
    // the earlier entry holds.
    if (!model) {
        return nullptr;
    }
    // `twin` and `earlier` point to slots in other lists, so the slot may be missing and the model
    // in it may be null: both are tested before the comparison.
    if (twin && *twin && model->IsCopiedBy(**twin)) {
        return *twin;
    }
    // When the earlier model is the very twin that has just failed the test, it would fail again,
    // so that comparison is saved.
    if (earlier && *earlier && (!twin || *earlier != *twin) && model->IsCopiedBy(**earlier)) {
        return *earlier;
    }
    return CloneOf(model);
}

/// The list for a new record: each model shared with an equal one of `twins` or of `earlier` (either may be null, and
/// `earlier` counts only if it is as long), or else copied.
std::vector<MappedComponentSavableData> CloneOrShareAll(const std::vector<MappedComponentSavableData>& list,
                                                        const std::vector<MappedComponentSavableData>* earlier,
                                                        const std::vector<MappedComponentSavableData>* twins) {
    // Earlier entries are matched by place alone, so lists of different lengths are not lined up:
    // going from 3 parts to 4 takes nothing from `earlier`. With equal lengths the ids need no
    // check, since a model is taken only if it is equal and the new entry keeps its own id.
    if (earlier && earlier->size() != list.size()) {
        earlier = nullptr;
    }
    std::vector<MappedComponentSavableData> copies;
    copies.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MappedComponentSavableData& entry = list[i];
        const MappedComponentSavableData* old = earlier ? &(*earlier)[i] : nullptr;
        // A twin comes from another object, whose list may be shorter or ordered differently, so
        // both the place and the id must agree. Against a twin list of 3, the fourth entry simply
        // has no twin.
        const MappedComponentSavableData* twin =
            twins && i < twins->size() && (*twins)[i].uniqueId == entry.uniqueId ? &(*twins)[i] : nullptr;
        copies.push_back({entry.uniqueId,
                          CloneOrShare(entry.InitializationModel, old ? &old->InitializationModel : nullptr,
                                       twin ? &twin->InitializationModel : nullptr),
                          CloneOrShare(entry.RuntimeModel, old ? &old->RuntimeModel : nullptr,
                                       twin ? &twin->RuntimeModel : nullptr)});
    }
    return copies;
}

/// Whether CloneOrShareAll would give a list with the earlier one's models.
bool IsSharedBy(const std::vector<MappedComponentSavableData>& list,
                const std::vector<MappedComponentSavableData>& earlier) {
    // Null matches only null. A part that has gained or lost a model therefore makes the lists
    // differ.
    const auto isShared = [](const auto& model, const auto& earlierModel) {
        return model ? earlierModel && model->IsCopiedBy(*earlierModel) : !earlierModel;
    };
    // Order and ids count as well as models, because a match means that the other list is taken
    // whole, as it stands.
    return list.size() == earlier.size() && std::ranges::equal(list, earlier, [&](const auto& entry, const auto& old) {
               return entry.uniqueId == old.uniqueId && isShared(entry.InitializationModel, old.InitializationModel) &&
                      isShared(entry.RuntimeModel, old.RuntimeModel);
           });
}

/// The list of `twins` or of `earlier` (either may be null) itself if it has models equal to all of this one's, the
/// twin first, since it is in cache; else CloneOrShareAll.
SavableDataList ShareOrCloneAll(const SavableDataList& list, const SavableDataList* earlier,
                                const SavableDataList* twins) {
    // Taking the other list copies one shared pointer, with no new vector, so this is tried before
    // the entries are handled one by one.
    for (const SavableDataList* other : {twins, earlier}) {
        if (other && IsSharedBy(list, *other)) {
            return *other;
        }
    }
    // One changed part lands here and costs a new vector and its own copied models, while the
    // other entries still share theirs. With five parts and one new runtime model, nine of the ten
    // models can still be shared.
    return CloneOrShareAll(list, earlier ? &earlier->Items() : nullptr, twins ? &twins->Items() : nullptr);
}

// Null may be passed: the cast then gives null, as it does for a model that holds no references.
void RestoreIfHolder(IModel* model, const ReferenceTargets& targets) {
    if (auto* holder = dynamic_cast<ISavableRuntimeReferenceHolder*>(model)) {
        holder->RestoreReference(targets);
    }
}

}  // namespace

MappedComponentSavableData MappedComponentSavableData::Clone() const {
    return {uniqueId, CloneOf(InitializationModel), CloneOf(RuntimeModel)};
}

// Const covers the entry's pointers, not the models behind them, which are changed in place. Any
// other record that shares these models sees the change too.
void MappedComponentSavableData::RestoreReferences(const ReferenceTargets& targets) const {
    RestoreIfHolder(InitializationModel.get(), targets);
    RestoreIfHolder(RuntimeModel.get(), targets);
}

void MappedComponentSavableData::Members(Archive& saved) {
    saved("uniqueId", uniqueId);
    saved("InitializationModel", InitializationModel);
    saved("RuntimeModel", RuntimeModel);
}

SavableDataList::List& SavableDataList::Archived(const Archive& saved) {
    // Other records may share the present list, so reading fills a fresh one and leaves theirs
    // alone. After an empty list is read, `_list` is set but has no entries: == takes it for equal
    // to a default one, IsSameList does not.
    if (saved.IsReading()) {
        _list = std::make_shared<List>();
    }
    return _list ? *_list : None();
}

SavableDataList::List& SavableDataList::None() {
    // Only ever written from, which leaves it empty.
    static List none;
    return none;
}

const MappedComponentSavableData* FindSavableData(const std::vector<MappedComponentSavableData>& list, int uniqueId) {
    const auto found = std::ranges::find(list, uniqueId, &MappedComponentSavableData::uniqueId);
    // The pointer leads into `list` itself, so it lasts only as long as that vector lives and is
    // not reallocated.
    return found == list.end() ? nullptr : &*found;
}

void SavableChildObjectModel::Members(Archive& saved) {
    saved("objectModel", objectModel);
}

void ObjectModel::PrefetchModels(int level) const {
    // This level reads nothing from the record, while the others read its members to find what to
    // fetch. Running one level over many records before starting the next gives the fetches time
    // to arrive.
    if (level == 0) {
        engine::Prefetch(this, sizeof(ObjectModel));
        return;
    }
    for (const SavableDataList* list : {&staticMappedSavableDataList, &runtimeMappedSavableDataList}) {
        if (level == 1) {
            list->Prefetch();
        } else if (level == 2) {
            engine::Prefetch(list->Items().data(), list->size() * sizeof(MappedComponentSavableData));
        } else {
            for (const MappedComponentSavableData& entry : *list) {
                engine::Prefetch(entry.InitializationModel.get());
                engine::Prefetch(entry.RuntimeModel.get());
            }
        }
    }
}

ObjectModelPtr ObjectModel::Clone() const {
    return CopyTree(true);
}

ObjectModelPtr ObjectModel::SimpleClone() const {
    return CopyTree(false);
}

// `_added` is the index, so ask before the Add for that child and not once all have been added. It
// still answers after a child has differed, since `_earlier` stays set: later children can go on
// sharing with their own earlier records.
const ObjectModelPtr& ChildSnapshots::NextEarlier() const {
    static const ObjectModelPtr None;
    return _earlier ? _earlier->childObjectModelsList[_added].objectModel : None;
}

// With four children of which the third is new, the first two calls only count, the third reserves
// room for four, copies the two earlier entries and appends its own, and the fourth appends.
void ChildSnapshots::Add(ObjectModelPtr record) {
    if (_areEarlier) {
        const std::vector<SavableChildObjectModel>& earlier = _earlier->childObjectModelsList;
        // Compared by identity: an equal record at another address counts as changed.
        if (record == earlier[_added].objectModel) {
            ++_added;
            return;
        }
        // This never turns back. From here on even a child that keeps its earlier record is
        // appended, since `_records` must hold all the children.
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
    // Children are paired by place, so a node that has gained or lost one is treated as new: going
    // from 3 children to 4, neither it nor anything below it takes from the earlier tree.
    const bool isAligned = earlier && earlier->childObjectModelsList.size() == childObjectModelsList.size();
    ChildSnapshots children(isAligned ? earlier.get() : nullptr, childObjectModelsList.size());
    // Children go first, because the earlier record can stand for this node only if it already
    // holds the very records that they gave.
    for (const auto& [child] : childObjectModelsList) {
        children.Add(child->CloneSharingWith(children.NextEarlier(), full));
    }
    return SnapshotSharingWith(transformModel, std::move(children), isAligned ? earlier : nullptr, full);
}

ObjectModelPtr ObjectModel::SnapshotSharingWith(const TransformModel& transform, ChildSnapshots children,
                                                const ObjectModelPtr& earlier, bool full, ModelTwins* twins) const {
    // The cheap members first: most nodes that have changed have moved.
    const bool isSameNode = earlier && children.AreEarlier() && transform == earlier->transformModel &&
                            IdentificationParams == earlier->IdentificationParams &&
                            objectTrackedId == earlier->objectTrackedId &&
                            modelProviderInternalId == earlier->modelProviderInternalId;
    // A simple snapshot accepts only an earlier record without models, as a full one would bring
    // along models that were not asked for.
    if (isSameNode &&
        (full ? IsSharedBy(staticMappedSavableDataList, earlier->staticMappedSavableDataList) &&
                    IsSharedBy(runtimeMappedSavableDataList, earlier->runtimeMappedSavableDataList)
              : earlier->staticMappedSavableDataList.empty() && earlier->runtimeMappedSavableDataList.empty())) {
        if (full && twins) {
            // Offered to the nodes of this kind that come later, while they are in cache.
            twins->Of(modelProviderInternalId) = {&earlier->staticMappedSavableDataList,
                                                  &earlier->runtimeMappedSavableDataList};
        }
        return earlier;
    }
    // Made without models even for a full snapshot: a full copy would clone each of them before
    // the lists below could share any.
    ObjectModelPtr copy = CopyWithoutChildren(false);
    if (full && !earlier) {
        copy->IdentificationParams = CloneOf(IdentificationParams);
    }
    copy->transformModel = transform;
    // `children` must have been made with this same `earlier`: AreEarlier is true only when it was
    // given a record, and the list is then read through `earlier`.
    copy->childObjectModelsList = children.AreEarlier() ? earlier->childObjectModelsList : children.Take();
    if (full) {
        // The first node with a provider id finds two null lists here; the next node with that id
        // is compared with what the first one left.
        ModelTwins::Lists* lists = twins ? &twins->Of(modelProviderInternalId) : nullptr;
        copy->staticMappedSavableDataList =
            ShareOrCloneAll(staticMappedSavableDataList, earlier ? &earlier->staticMappedSavableDataList : nullptr,
                            lists ? lists->staticList : nullptr);
        copy->runtimeMappedSavableDataList =
            ShareOrCloneAll(runtimeMappedSavableDataList, earlier ? &earlier->runtimeMappedSavableDataList : nullptr,
                            lists ? lists->runtimeList : nullptr);
        // These point to members of the new record, so it must be kept for as long as `twins` is
        // used.
        if (lists) {
            *lists = {&copy->staticMappedSavableDataList, &copy->runtimeMappedSavableDataList};
        }
    }
    return copy;
}

ObjectModelPtr ObjectModel::CreateIntermediateModel(const ObjectModel& nextModel, float t, bool full) const {
    // Everything but the transform is this record's own, so the parts' models are not mixed.
    // Unless `full`, blended nodes have no models, though a child without a match still brings its
    // own through Clone.
    ObjectModelPtr blended = CopyWithoutChildren(full);
    blended->childObjectModelsList.reserve(childObjectModelsList.size());
    blended->transformModel = transformModel.CreateIntermediateModel(nextModel.transformModel, t);
    // Children are matched by provider id and not by place. Those that only the next record has
    // are left out of the blend.
    for (const auto& [child] : childObjectModelsList) {
        // Even an unblended child is copied, since the parts that receive its models go on to change them.
        const ObjectModel* nextChild = nextModel.FindChild(child->modelProviderInternalId);
        blended->childObjectModelsList.push_back(
            {nextChild ? child->CreateIntermediateModel(*nextChild, t, full) : child->Clone()});
    }
    return blended;
}

void ObjectModel::AppendIntermediateSteps(ObjectModelPtr& blended, const ObjectModel& nextModel,
                                          std::vector<IntermediateStep>& steps) const {
    // The address kept is that of the slot, not of the record in it, so a step can put a new
    // record there. Adding to or removing from the blend's child lists would leave the steps
    // pointing nowhere.
    steps.push_back({this, &nextModel, &blended});
    // The blend holds one child for each of this record's, in the same order, so the index fits
    // both lists. A root with one matched child and one unmatched gives three steps: two blends
    // and a copy.
    for (std::size_t i = 0; i < childObjectModelsList.size(); ++i) {
        const ObjectModel& child = *childObjectModelsList[i].objectModel;
        ObjectModelPtr& mixed = blended->childObjectModelsList[i].objectModel;
        if (const ObjectModel* nextChild = nextModel.FindChild(child.modelProviderInternalId)) {
            child.AppendIntermediateSteps(mixed, *nextChild, steps);
        } else {
            // Nothing below a copy has a step of its own, since the copy is made anew.
            steps.push_back({&child, nullptr, &mixed});
        }
    }
}

void ObjectModel::TakeIntermediateSteps(const std::vector<IntermediateStep>& steps, float t) {
    for (const IntermediateStep& step : steps) {
        // The mix starts from the two records each time and not from the blend's present
        // transform, so errors do not add up and `t` may also go down: 0.25 after 0.75 gives what
        // a new blend at 0.25 would.
        if (step.Next) {
            (*step.Blended)->transformModel =
                step.Source->transformModel.CreateIntermediateModel(step.Next->transformModel, t);
        } else {
            // A fresh copy, as CreateIntermediateModel makes: its models may have been given to parts since.
            *step.Blended = step.Source->Clone();
        }
    }
}

void ObjectModel::RestoreReferences(const ReferenceTargets& targets) const {
    for (const auto* list : {&staticMappedSavableDataList, &runtimeMappedSavableDataList}) {
        for (const MappedComponentSavableData& entry : *list) {
            entry.RestoreReferences(targets);
        }
    }
}

const ObjectModel* ObjectModel::FindChild(const SharedId& providerId) const {
    // Children are read unchecked here and in the other walks, which rely on no record in the list
    // being null.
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
    saved("staticMappedSavableDataList", staticMappedSavableDataList.Archived(saved));
    saved("runtimeMappedSavableDataList", runtimeMappedSavableDataList.Archived(saved));
    saved("childObjectModelsList", childObjectModelsList);
    saved("IdentificationParams", IdentificationParams);
}

void ObjectModel::AfterRead() {
    // Data may name a child without a record. Removing it closes the gap, so of children 0, 1 and
    // 2 with 1 null, the last becomes child 1.
    std::erase_if(childObjectModelsList, [](const SavableChildObjectModel& child) { return !child.objectModel; });
}

// The child list is left empty in either case, and the lists of models too unless `full`, for the
// caller to fill.
ObjectModelPtr ObjectModel::CopyWithoutChildren(bool full) const {
    auto copy = MakeCopy<ObjectModel>();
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
