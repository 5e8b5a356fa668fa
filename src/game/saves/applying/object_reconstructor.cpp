/*
 * Matches an object's run-time parts to its saved record at each provider that the walk reaches:
 * parts that the record lacks are destroyed, then recorded ones that are absent are created. A
 * part's factory is chosen by the classes of its two models from the list that Construct fills, so
 * Construct has to run first. ReconstructRuntimeComponents also gives the root its saved id, while
 * the recursive entry leaves provider ids alone.
 */
#include "game/saves/applying/object_reconstructor.h"

#include <stdexcept>

#include "engine/injection/container.h"
#include "game/saves/applying/savable_component_factory.h"
#include "game/saves/models/model_provider.h"

namespace plonx {

void ObjectReconstructor::Construct(Container& container) {
    SavableComponentFactories = container.ResolveAll<ISavableComponentFactory>();
}

void ObjectReconstructor::ReconstructRuntimeComponents(ModelProvider& provider, const ObjectModel* model) const {
    // A piece that another object released comes back from its own template, whose provider may have another id than
    // the one by which saved references know it.
    if (model && !model->modelProviderInternalId.Text().empty()) {
        provider.uniqueInternalId = model->modelProviderInternalId;
    }
    ReconstructRuntimeComponentsRecursive(provider, model);
}

void ObjectReconstructor::ReconstructRuntimeComponentsRecursive(ModelProvider& provider,
                                                                const ObjectModel* model) const {
    // A child that has no record stops here and keeps its run-time parts; below this point the
    // model can be dereferenced.
    if (!model) {
        return;
    }
    const auto reconstructOwn = [&] {
        DestroyStaleParts(provider, *model);
        CreateMissingParts(provider, *model);
    };
    provider.VisitInOrder(model, reconstructOwn, [this](ModelProvider& child, const ObjectModel* childModel) {
        ReconstructRuntimeComponentsRecursive(child, childModel);
    });
}

void ObjectReconstructor::DestroyStaleParts(ModelProvider& provider, const ObjectModel& model) const {
    // Loops over a copy, because Destroy may change the provider's own list.
    for (const MappedSavableComponent& mapped : std::vector(provider.RuntimeMappedChildComponents())) {
        // Parts are matched by id alone: with live parts a and b and saved parts a and c, a stays
        // untouched, b is destroyed, and CreateMissingParts makes c.
        if (!mapped.serializedComponent || FindSavableData(model.runtimeMappedSavableDataList, mapped.uniqueId)) {
            continue;
        }
        if (ISavableComponentFactory* factory = GetTargetFactory(mapped.ToSavableData())) {
            factory->Destroy(*mapped.serializedComponent->As<BaseObjectComponent>());
        }
    }
}

void ObjectReconstructor::CreateMissingParts(ModelProvider& provider, const ObjectModel& model) const {
    for (const MappedComponentSavableData& entry : model.runtimeMappedSavableDataList) {
        if (FindMapped(provider.RuntimeMappedChildComponents(), entry.uniqueId)) {
            continue;
        }
        ISavableComponentFactory* factory = GetTargetFactory(entry);
        const ISavableComponent* part =
            factory ? factory->Create(provider, entry.InitializationModel, entry.RuntimeModel) : nullptr;
        if (part) {
            // Create is not passed the saved id, so it is set here; both loops match parts by it.
            provider.SetRuntimeComponentConcreteId(*part, entry.uniqueId);
        }
    }
}

ISavableComponentFactory* ObjectReconstructor::GetTargetFactory(const MappedComponentSavableData& entry) const {
    if (!entry.InitializationModel || !entry.RuntimeModel) {
        throw std::invalid_argument(fmt::format("The run-time part {} lacks a model", entry.uniqueId));
    }
    const IModel& initializationModel = *entry.InitializationModel;
    const IModel& runtimeModel = *entry.RuntimeModel;
    for (ISavableComponentFactory* factory : SavableComponentFactories) {
        // typeid sees the object's actual class, so a model derived from a supported class does
        // not match. The first match in binding order wins.
        if (factory->SupportedRuntimeModelType() == typeid(runtimeModel) &&
            factory->SupportedInitializationModelType() == typeid(initializationModel)) {
            return factory;
        }
    }
    Log::Error("{0} factory is null!", entry.uniqueId);
    return nullptr;
}

}  // namespace plonx
