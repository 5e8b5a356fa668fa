#include "game/saves/applying/object_initializer.h"

#include <algorithm>

#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

struct RankedPart {
    int Id = 0;
    int Priority = 0;
    /// In the list.
    std::size_t Index = 0;
    /// Destruction waits for the end of the frame, so the part outlasts the walk.
    ISavableComponent* Part = nullptr;
};

/// The living parts, highest priority first and otherwise in list order. A copy, since a part may add others.
std::vector<RankedPart> ByPriority(const std::vector<MappedSavableComponent>& list) {
    std::vector<RankedPart> ranked;
    ranked.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (ISavableComponent* part = list[i].SavableComponent()) {
            ranked.push_back({list[i].uniqueId, part->InitializationPriority(), i, part});
        }
    }
    // Sorted in place as it comes, and stable: the lists are short, and mostly in order already.
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        for (std::size_t j = i; j > 0 && ranked[j - 1].Priority < ranked[j].Priority; --j) {
            std::swap(ranked[j - 1], ranked[j]);
        }
    }
    return ranked;
}

bool AlreadyHas(const ISavableComponent& part, const MappedComponentSavableData& saved) {
    return saved.InitializationModel && saved.RuntimeModel &&
           part.GenericSavableInitializationModel() == saved.InitializationModel &&
           part.GenericSavableRuntimeModel() == saved.RuntimeModel;
}

void ApplyToParts(ModelProvider& provider, const std::vector<MappedSavableComponent>& parts,
                  const std::vector<MappedComponentSavableData>& savedList, bool applyNullForMissingModels) {
    if (savedList.empty() && !applyNullForMissingModels) {
        return;
    }
    for (const RankedPart& ranked : ByPriority(parts)) {
        const MappedComponentSavableData* saved = FindSavableData(savedList, ranked.Id);
        if (saved ? AlreadyHas(*ranked.Part, *saved) : !applyNullForMissingModels) {
            continue;
        }
        Errors::Guard("initializing a part", [&ranked, saved] {
            ranked.Part->Initialize(saved ? saved->InitializationModel : nullptr,
                                    saved ? saved->RuntimeModel : nullptr);
        });
        // The cached record still points at the models that the part has just given up.
        provider.SetIsNeedToGenerateObjectModel(true);
    }
}

void ApplyModelRecursive(ModelProvider& provider, const ObjectModel* model, bool applyNullForMissingModels) {
    if (model) {
        model->transformModel.ApplyToTransform(provider.GetNode());
    }
    const auto applyOwn = [&] {
        const std::vector<MappedComponentSavableData> none;
        ApplyToParts(provider, provider.staticMappedComponentList,
                     model ? model->staticMappedSavableDataList.Items() : none, applyNullForMissingModels);
        ApplyToParts(provider, provider.RuntimeMappedChildComponents(),
                     model ? model->runtimeMappedSavableDataList.Items() : none, applyNullForMissingModels);
    };
    provider.VisitInOrder(model, applyOwn, [applyNullForMissingModels](ModelProvider& child, const ObjectModel* saved) {
        ApplyModelRecursive(child, saved, applyNullForMissingModels);
    });
}

}  // namespace

struct RankedParts {
    /// Who each entry of the list named when it was ranked, dead or alive.
    std::vector<Handle> Listed;
    struct Part {
        ISavableComponent* Part = nullptr;
        Handle Identity;
        /// It has been seen to do nothing at the end.
        mutable bool IsIdle = false;
    };
    /// The parts that lived then, in their order, less those that an earlier order of the same list saw to be idle.
    std::vector<Part> Parts;
    /// A part has been seen to be idle since the order was made, which one without it would pass over unread.
    mutable bool HasIdle = false;

    explicit RankedParts(const std::vector<MappedSavableComponent>& list) {
        Listed.reserve(list.size());
        for (const MappedSavableComponent& mapped : list) {
            Listed.push_back(mapped.serializedComponent.Identity());
        }
        const std::vector<RankedPart> ranked = ByPriority(list);
        Parts.reserve(ranked.size());
        for (const RankedPart& each : ranked) {
            Parts.push_back({each.Part, Listed[each.Index]});
        }
    }

    struct LessIdle {};
    /// The same order without the parts that have been seen to be idle.
    RankedParts(const RankedParts& before, LessIdle) : Listed(before.Listed) {
        for (const Part& part : before.Parts) {
            if (!part.IsIdle) {
                Parts.push_back({part.Part, part.Identity});
            }
        }
    }

    /// Whether the list names the same parts, and none of those to be called has gone since. One that is not called
    /// may go: ranked again without it, the others would keep their order.
    bool Fits(const std::vector<MappedSavableComponent>& list) const {
        if (list.size() != Listed.size()) {
            return false;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].serializedComponent.Identity() != Listed[i]) {
                return false;
            }
        }
        return std::ranges::all_of(Parts, [](const Part& part) { return part.IsIdle || part.Identity.IsAlive(); });
    }
};

namespace {

/// The ranked parts of the list, ranked again only when it has changed, and made again without those seen to be idle
/// once there are some. The order is shared, so that a part which changes the list while it is called leaves the
/// order that is being walked as it is.
std::shared_ptr<const RankedParts> EndingOrder(std::shared_ptr<const RankedParts>& kept,
                                               const std::vector<MappedSavableComponent>& list) {
    if (!kept || !kept->Fits(list)) {
        kept = std::make_shared<const RankedParts>(list);
    } else if (kept->HasIdle) {
        kept = std::make_shared<const RankedParts>(*kept, RankedParts::LessIdle{});
    }
    return kept;
}

void InvokeOnInitializationEndedRecursive(ModelProvider& provider) {
    const auto endOwn = [&provider] {
        const std::vector<MappedSavableComponent>* lists[] = {&provider.staticMappedComponentList,
                                                              &provider.RuntimeMappedChildComponents()};
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            if (lists[i]->empty() && !provider.endingOrders[i]) {
                continue;
            }
            const std::shared_ptr<const RankedParts> order = EndingOrder(provider.endingOrders[i], *lists[i]);
            for (const RankedParts::Part& ranked : order->Parts) {
                if (!ranked.IsIdle) {
                    Prefetch(ranked.Part);
                }
            }
            for (const RankedParts::Part& ranked : order->Parts) {
                if (!ranked.IsIdle) {
                    // Another part may lie where one that was idle lay.
                    IInitializableComponent::LastIdleEnd = nullptr;
                    ranked.Part->OnInitializationEnded();
                    ranked.IsIdle = IInitializableComponent::LastIdleEnd == ranked.Part;
                    order->HasIdle = order->HasIdle || ranked.IsIdle;
                }
            }
        }
    };
    provider.VisitInOrder(
        nullptr, endOwn, [](ModelProvider& child, const ObjectModel*) { InvokeOnInitializationEndedRecursive(child); });
}

}  // namespace

void ObjectInitializer::ApplyModels(bool applyNullForMissingModels, const std::vector<ProviderModelPair>& pairs) const {
    for (const auto& [provider, model] : pairs) {
        if (provider) {
            ApplyModelRecursive(*provider, model.get(), applyNullForMissingModels);
        }
    }
    for (const ProviderModelPair& pair : pairs) {
        if (pair.Provider) {
            InvokeOnInitializationEndedRecursive(*pair.Provider);
        }
    }
}

}  // namespace plonx
