/*
 * Turns a pointer-down on the world into one of two signals, and sends neither when the finger is
 * on the interface. The first object in the data is the one pressed, unless it belongs to a whole
 * whose keeper has an interactable part to stand for it.
 */
#include "game/input_ui/selection/object_menu_manager.h"

#include "game/common/signals.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/selection/selected_as_whole.h"

namespace plonx {

namespace {

InteractableObject& PressedPart(InteractableObject& touched) {
    // The cast goes from the interface across to the component that knows the keeper. It gives
    // null if no parent is such a whole, and the touched object is then used.
    auto* whole = dynamic_cast<BaseObjectComponent*>(touched.GetNode().GetComponentInParent<ISelectedAsWhole>());
    if (!whole || !whole->Keeper()) {
        return touched;
    }
    auto* part = whole->Keeper()->TryToGetFirstComponentOfTypeInRoot<InteractableObject>(true);
    return part ? *part : touched;
}

}  // namespace

ObjectMenuManager::ObjectMenuManager(SignalBus& signalBus, IntersectionHandler& intersectionHandler)
    : _signalBus(signalBus) {
    intersectionHandler.OnPointerDownIntersectionsData.Subscribe(this, &ObjectMenuManager::OnPointerDown);
}

bool ObjectMenuManager::ClickOnInteractableObjects(const IntersectionsData& data) {
    return !data.InteractableObjects.empty() && !data.IsContainsUI;
}

void ObjectMenuManager::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data) {
    // This test also guarantees that `front()` below has an element.
    if (ClickOnInteractableObjects(data)) {
        _signalBus.Fire(ObjectMenuSignals::OnInteractableObjectPressSignal{
            finger->TouchPosition(), PressedPart(*data.InteractableObjects.front())});
    } else if (!data.IsContainsUI) {
        _signalBus.Fire<ObjectMenuSignals::OnEmptyClickSignal>();
    }
}

}  // namespace plonx
