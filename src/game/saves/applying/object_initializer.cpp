#include "game/saves/applying/object_initializer.h"

#include <algorithm>

#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

struct RankedPart {
    int Id = 0;
    int Priority = 0;
    /// Destruction waits for the end of the frame, so the part outlasts the walk.
    ISavableComponent* Part = nullptr;
};

/// The living parts, highest priority first and otherwise in list order. A copy, since a part may add others.
std::vector<RankedPart> ByPriority(const std::vector<MappedSavableComponent>& list) {
    std::vector<RankedPart> ranked;
    ranked.reserve(list.size());
    for (const MappedSavableComponent& mapped : list) {
        if (ISavableComponent* part = mapped.SavableComponent()) {
            ranked.push_back({mapped.uniqueId, part->InitializationPriority(), part});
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

void InvokeOnInitializationEndedRecursive(ModelProvider& provider) {
    const auto endOwn = [&provider] {
        for (const auto* list :
             {&std::as_const(provider.staticMappedComponentList), &provider.RuntimeMappedChildComponents()}) {
            for (const RankedPart& ranked : ByPriority(*list)) {
                ranked.Part->OnInitializationEnded();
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
