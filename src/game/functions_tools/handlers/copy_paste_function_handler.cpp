/*
 * Spawns a copy of an object, shifts it to the chosen side and then moves the selection and the
 * panel on to it. Each failure ends the work early: with no original or no copy, the panel and the
 * keeper stay as they were.
 */
#include "game/functions_tools/handlers/copy_paste_function_handler.h"

#include "engine/injection/signal_bus.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/common/signals.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

void CopyPasteFunctionHandler::CopyPasteObject(InteractableObject& target, EnumDirection direction,
                                               Vec2 objectBoundsSize) {
    auto* original = target.FindAtRoot<ObjectController>();
    if (!original) {
        Log::Warning("{} cannot be copied: it has gone", target.GetNode().Name());
        return;
    }
    ObjectController* copy = _objectsSpawner.TryToSpawnCopy(*original, true, "Copy Object Function");
    if (!copy) {
        ShowNotEnoughItems(*_container, *original);
        return;
    }
    // The size is scaled along the object's own axes before it is turned to the world's. A
    // direction vector of (1, 0) and a size of (2, 1) give a local step of (2, 0), and a
    // SpawnOffset of 1.5 makes that (3, 0).
    const Vec2 step = ToWorldDirection(PoseNodeOf(target), CastToVector2(direction) * objectBoundsSize);
    copy->GetNode().SetPosition(copy->GetNode().Position() + step * CachedFunctionData->SpawnOffset);

    auto* found = FirstInObject<InteractableObject>(copy);
    if (!found) {
        Log::Warning("The copy of {} cannot be selected", original->GetNode().Name());
        return;
    }
    InteractableObject& pasted = *found;
    const ObjectMenuSignals::OnInteractableObjectPressSignal press{PoseNodeOf(pasted).Position(), pasted};
    // The first press moves the menu to the copy, and the second makes it read the state of the reopened panel.
    _keeper = pasted.Keeper();
    _signalBus.Fire(press);
    // Hiding the panel clears the keeper through OnHidden, so it is set again in case the first
    // press closed the panel. With a null keeper the function would read as off for the copy.
    _keeper = pasted.Keeper();
    Enable(pasted);
    _signalBus.Fire(press);
}

}  // namespace plonx
