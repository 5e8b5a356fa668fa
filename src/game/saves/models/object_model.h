#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/prefetch.h"
#include "game/saves/models/model.h"
#include "game/saves/models/shared_id.h"
#include "game/saves/models/transform_model.h"

namespace plonx {

class IObjectIdentificationParams;
class ObjectModel;
using ObjectModelPtr = std::shared_ptr<ObjectModel>;

/// The two models of one part, under the part's id in its provider.
struct MappedComponentSavableData {
    int uniqueId = 0;
    std::shared_ptr<ISavableInitializationModel> InitializationModel;
    std::shared_ptr<ISavableRuntimeModel> RuntimeModel;

    MappedComponentSavableData Clone() const;
    void RestoreReferences(const ReferenceTargets& targets) const;
    /// The models count by identity.
    bool operator==(const MappedComponentSavableData&) const = default;
    void Members(Archive& saved);
};

/// The models of a node's parts, in their order. It is never changed once made, and its copies share it: a snapshot's
/// record takes the very list of the record before it while the node's parts keep their models.
class SavableDataList {
public:
    using List = std::vector<MappedComponentSavableData>;

    SavableDataList() = default;
    SavableDataList(List list) : _list(list.empty() ? nullptr : std::make_shared<List>(std::move(list))) {}
    SavableDataList(std::initializer_list<MappedComponentSavableData> list) : SavableDataList(List(list)) {}

    const List& Items() const { return _list ? *_list : None(); }
    operator const List&() const { return Items(); }
    List::const_iterator begin() const { return Items().begin(); }
    List::const_iterator end() const { return Items().end(); }
    std::size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    const MappedComponentSavableData& operator[](std::size_t index) const { return Items()[index]; }
    const MappedComponentSavableData& at(std::size_t index) const { return Items().at(index); }

    /// Starts to fetch the list, though not its entries.
    void Prefetch() const {
        if (_list) {
            engine::Prefetch(_list.get(), sizeof(List));
        }
    }
    /// Whether both hold one list.
    bool IsSameList(const SavableDataList& other) const { return _list == other._list; }
    /// By the entries, whose models count by identity.
    bool operator==(const SavableDataList& other) const { return Items() == other.Items(); }

    /// A new list to read into, or this one to write: writing leaves it as it is.
    List& Archived(const Archive& saved);

private:
    static List& None();

    std::shared_ptr<List> _list;
};

/// The record of one child node.
struct SavableChildObjectModel {
    /// Never null.
    ObjectModelPtr objectModel;

    /// By identity.
    bool operator==(const SavableChildObjectModel&) const = default;
    void Members(Archive& saved);
};

/// The models that one snapshot has recorded so far, by the id of the node's provider and the place of the part in
/// its list. The same node of many objects of one kind mostly has equal models: recording them as one model keeps that
/// model in cache for every comparison, where each object's own copy would be read from memory. A model is only ever
/// taken for another that it is equal to. It lives for one snapshot, whose records keep what it points to.
class ModelTwins {
public:
    /// The lists of the record made or taken last for a node with this provider id, or null. The id must outlive the
    /// snapshot.
    struct Lists {
        const SavableDataList* staticList = nullptr;
        const SavableDataList* runtimeList = nullptr;
    };
    Lists& Of(const SharedId& providerId) { return _lists[providerId.Text()]; }

private:
    std::unordered_map<std::string_view, Lists> _lists;
};

/// The records of a node's children, as a snapshot makes them one by one. While each is the very record that the
/// earlier snapshot holds, none is copied.
class ChildSnapshots {
public:
    /// `earlier` is null, or the earlier record of the node, which has `count` children.
    ChildSnapshots(const ObjectModel* earlier, std::size_t count) : _earlier(earlier), _count(count) {}

    /// The earlier record of the next child, or null.
    const ObjectModelPtr& NextEarlier() const;
    void Add(ObjectModelPtr record);

    /// Whether every child's record is the earlier one's.
    bool AreEarlier() const { return _areEarlier; }
    /// Those given by Add, unless AreEarlier.
    std::vector<SavableChildObjectModel> Take() { return std::move(_records); }

private:
    const ObjectModel* _earlier;
    std::size_t _count;
    std::size_t _added = 0;
    bool _areEarlier = _earlier != nullptr;
    std::vector<SavableChildObjectModel> _records;
};

/// What moving a blend of two records to another fraction does to one of its nodes. The blend's slots and both records
/// must outlive it.
struct IntermediateStep {
    const ObjectModel* Source;
    /// The next record's node, whose transform is mixed with the source's, or null for a fresh copy of the source.
    const ObjectModel* Next;
    /// Where the blend holds the node.
    ObjectModelPtr* Blended;
};

/// The record of one node of a placed object: its ids, transform, the models of its parts and the records of its child
/// nodes. One that a provider hands out is a live view of the parts' own models: Clone it to keep it.
class ObjectModel final : public Record {
public:
    // What a snapshot compares comes first, and the models of the parts, which only a full one reads, last.
    SharedId objectTrackedId;
    SharedId modelProviderInternalId;
    /// The object's type and catalogue id. A file may leave it null.
    std::shared_ptr<IObjectIdentificationParams> IdentificationParams;
    TransformModel transformModel;
    std::vector<SavableChildObjectModel> childObjectModelsList;
    SavableDataList staticMappedSavableDataList;
    SavableDataList runtimeMappedSavableDataList;

    /// Starts to fetch one level of what comparing the parts' models reads: 0 the record, 1 the lists of models, 2
    /// their entries and 3 the models, each reading what the level before it fetched.
    void PrefetchModels(int level) const;

    /// A deep copy, which later changes to the parts do not reach.
    ObjectModelPtr Clone() const;

    /// A copy of the ids and transforms only. It shares the identification, which nothing changes in place.
    ObjectModelPtr SimpleClone() const;

    /// A Clone, or a SimpleClone unless `full`, that takes whatever has not changed from an earlier one, and may be
    /// that very record. Neither may be changed afterwards, so clone it before giving its models to any part.
    ObjectModelPtr CloneSharingWith(const ObjectModelPtr& earlier, bool full) const;

    /// What CloneSharingWith gives for this node with `transform` in place of its own and with the records of its
    /// children made beforehand. `earlier` is null, or has as many children as the node. Nothing is copied or
    /// allocated when the node has not changed. A new record of a full snapshot takes an equal model that `twins`
    /// holds, if any, before the earlier one's or a copy, and leaves its own there.
    ObjectModelPtr SnapshotSharingWith(const TransformModel& transform, ChildSnapshots children,
                                       const ObjectModelPtr& earlier, bool full, ModelTwins* twins = nullptr) const;

    /// A Clone, or a SimpleClone unless `full`, whose transforms lie a fraction `t` of the way to the next record's.
    /// A child that the next record lacks is carried over as it is.
    ObjectModelPtr CreateIntermediateModel(const ObjectModel& nextModel, float t, bool full) const;
    /// Lists, in their order, the steps that make `blended`, which CreateIntermediateModel(nextModel, any t, false)
    /// gave, what it gives for another fraction, reusing it: so a blend that moves in every frame walks no tree and
    /// looks for no child.
    void AppendIntermediateSteps(ObjectModelPtr& blended, const ObjectModel& nextModel,
                                 std::vector<IntermediateStep>& steps) const;
    /// Takes the steps for the fraction `t`.
    static void TakeIntermediateSteps(const std::vector<IntermediateStep>& steps, float t);

    void UpdateModel(const TransformModel& transform) { transformModel = transform; }

    /// Links the references in this node's models to live parts again. Those of child nodes are not visited.
    void RestoreReferences(const ReferenceTargets& targets) const;

    /// The first child record that the provider with this id built, or null.
    const ObjectModel* FindChild(const SharedId& providerId) const;

    void Members(Archive& saved) override;
    void AfterRead() override;

private:
    ObjectModelPtr CopyWithoutChildren(bool full) const;
    ObjectModelPtr CopyTree(bool full) const;
};

/// The first entry with this id, or null.
const MappedComponentSavableData* FindSavableData(const std::vector<MappedComponentSavableData>& list, int uniqueId);

}  // namespace plonx
