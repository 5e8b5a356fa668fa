#include "game/functions_tools/handlers/extend_function_handler.h"

#include "engine/injection/signal_bus.h"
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
    if (!composite) {
        composite = _compositeObjectFactory.Create(*root, nullptr, nullptr);
    }
    auto& piece =
        *composite->GetChildPartControllerByItsChildTransform(invoker.GetNode())->FindSibling<InteractableObject>();
    _panel->EnablePanel(CachedFunctionData, piece);
    _signalBus.Fire(ObjectMenuSignals::OnInteractableObjectPressSignal{piece.GetNode().Position(), piece});
}

void ExtendFunctionHandler::ExtendObject(ExtendFunctionPanel& panel, InteractableObject& target,
                                         EnumDirection direction) {
    // A rewind may have taken the part away under the open panel.
    auto* composite = target.FindAtRoot<CompositeObjectPartsController>();
    auto& root = *target.FindAtRoot<ObjectController>();
    ObjectController* piece =
        composite ? _objectsSpawner.TryToSpawnById(root.CurrentInitializationModel()->Id) : nullptr;
    if (!piece) {
        return;
    }
    const ObjectModelPtr state = root.FindSibling<ModelProvider>()->GetObjectModel(false)->Clone();
    _objectInitializer.ApplyModels(true, {{piece->FindSibling<ModelProvider>(), state}});
    composite->AddObject(target.GetNode(), *piece, direction);
    panel.EnablePanel(CachedFunctionData, *piece->Keeper()->TryToGetFirstComponentOfType<InteractableObject>(true));
    _outlineObjectService.UpdateOutline(&target);
}

}  // namespace plonx
