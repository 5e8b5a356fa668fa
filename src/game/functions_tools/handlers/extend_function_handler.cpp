/*
 * Opens a panel on one piece of an object and, when a direction is chosen there, spawns another
 * piece of the same id and joins it to the composite beside the target. Enable makes sure that the
 * composite exists, and ExtendObject relies on finding it at the target's root. After an extend
 * the panel stands on the new piece, so that the next one can continue from there.
 */
#include "game/functions_tools/handlers/extend_function_handler.h"

#include "engine/injection/signal_bus.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/common/signals.h"
#include "game/functions_tools/composite/composite_object_factory.h"
#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/models/model_provider.h"

namespace plonx {

ExtendFunctionHandler::ExtendFunctionHandler(SignalBus& signalBus, ObjectsSpawner& objectsSpawner,
                                             OutlineObjectService& outlineObjectService,
                                             CompositeObjectFactory& compositeObjectFactory,
                                             ObjectInitializer& objectInitializer)
    : _signalBus(signalBus),
      _objectsSpawner(objectsSpawner),
      _outlineObjectService(outlineObjectService),
      _compositeObjectFactory(compositeObjectFactory),
      _objectInitializer(objectInitializer) {}

void ExtendFunctionHandler::Enable(InteractableObject& invoker) {
    auto* root = invoker.FindAtRoot<ObjectController>();
    if (!root) {
        return;
    }
    auto* composite = root->FindSibling<CompositeObjectPartsController>();
    // An object that has no composite yet gets one here, since pieces are looked up through it.
    if (!composite) {
        composite = _compositeObjectFactory.Create(*root, nullptr, nullptr);
    }
    ObjectController* part =
        composite ? composite->GetChildPartControllerByItsChildTransform(invoker.GetNode()) : nullptr;
    // A composite that could not be made, an unknown child and a part without an
    // InteractableObject all end in the same warning below.
    auto* piece = part ? part->FindSibling<InteractableObject>() : nullptr;
    if (!piece) {
        Log::Warning("{} cannot be extended: its piece has gone", root->GetNode().Name());
        return;
    }
    // The panel opens on the piece, which need not be the pressed InteractableObject. It opens
    // before the signal is fired, so listeners find it on the piece already.
    _panel->EnablePanel(CachedFunctionData, *piece);
    _signalBus.Fire(ObjectMenuSignals::OnInteractableObjectPressSignal{piece->GetNode().Position(), *piece});
}

void ExtendFunctionHandler::ExtendObject(ExtendFunctionPanel& panel, InteractableObject& target,
                                         EnumDirection direction) {
    // A rewind may have taken the part away under the open panel.
    auto* composite = target.FindAtRoot<CompositeObjectPartsController>();
    // Both lookups come before the spawn, so a target that has gone does not use up an item.
    auto* root = target.FindAtRoot<ObjectController>();
    ModelProvider* provider = root ? root->FindSibling<ModelProvider>() : nullptr;
    if (!composite || !provider) {
        Log::Warning("{} cannot be extended: it has gone", target.GetNode().Name());
        return;
    }
    ObjectController* piece =
        _objectsSpawner.TryToSpawnById(root->CurrentInitializationModel()->Id,
                                       {.ConsumeObject = true, .AnalyticsPlacement = "Extend Object Function"});
    if (!piece) {
        ShowNotEnoughItems(*_container, *root);
        return;
    }
    // The clone gives the new piece a model of its own, apart from the one that the provider
    // returned. It is applied before the piece joins the composite.
    const ObjectModelPtr state = provider->GetObjectModel(false)->Clone();
    _objectInitializer.ApplyModels(true, {{piece->FindSibling<ModelProvider>(), state}});
    composite->AddObject(target.GetNode(), *piece, direction);
    BaseComponentsKeeper* keeper = piece->Keeper().Get();
    // If no InteractableObject is found, the new piece stays attached and the panel stays where it
    // was.
    if (auto* added = keeper ? keeper->TryToGetFirstComponentOfType<InteractableObject>(true) : nullptr) {
        panel.EnablePanel(CachedFunctionData, *added);
    }
    // The composite has grown by now, whether or not the panel has moved.
    _outlineObjectService.UpdateOutline(&target);
}

}  // namespace plonx
