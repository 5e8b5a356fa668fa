/*
 * Parts of objects come in, are reduced to the distinct roots of their keepers, and are held as
 * one shared list. A press signal and a selection box both go through `SetSelection` and
 * `ReplaceSelection`, which swaps the list and brings the outlines into line with it. Announcing
 * is a separate step: a press does it at once, a box when it ends.
 */
#include "game/input_ui/selection/selection_service.h"

#include "game/common/signals.h"
#include "game/common/utilities/extensions.h"
#include "game/functions_tools/functions/interactable_object.h"

namespace plonx {

using PressSignal = ObjectMenuSignals::OnInteractableObjectPressSignal;

SelectionService::SelectionService(SignalBus& signalBus, ISelectionOutlines& outlineService)
    : _signalBus(signalBus), _outlineService(outlineService) {
    signalBus.Subscribe<PressSignal>(this, [this](const PressSignal& signal) {
        if (signal.InteractableObject) {
            SetSelectedObject(*signal.InteractableObject);
        }
    });
}

void SelectionService::SetSelectedObject(InteractableObject& interactableObject) {
    Clear();
    _soloSelected = interactableObject;
    SetSelection({_soloSelected});
    _signalBus.Fire(ObjectSelectedSignal{interactableObject});
}

void SelectionService::SetSelection(const std::vector<Ref<InteractableObject>>& interactableObjects) {
    auto roots = std::make_shared<SelectedRoots>();
    for (const auto& part : interactableObjects) {
        // Null parts and parts without a keeper are skipped. Two limbs of one ragdoll lead to the
        // same root, which is listed once.
        Component* root = part && part->Keeper() ? &part->Keeper()->GetRoot() : nullptr;
        if (root && !Contains(*roots, root)) {
            roots->emplace_back(root);
        }
    }
    ReplaceSelection(std::move(roots));
}

void SelectionService::EndMultipleSelection() {
    if (_selectedObjects) {
        // A root may have been destroyed since the last frame of the box. If it still counted, a
        // single survivor would be announced as a multiple selection.
        std::erase_if(*_selectedObjects, IsDestroyed<Component>);
    }
    if (IsNullOrEmpty(_selectedObjects)) {
        _signalBus.Fire<ObjectMenuSignals::OnEmptyClickSignal>();
    } else if (_selectedObjects->size() > 1) {
        _signalBus.Fire(MultipleSelectedSignal{_selectedObjects});
    } else {
        const Node& root = _selectedObjects->front()->GetNode();
        // The box kept only the root, so the first interactable part at or below it stands for the
        // object, even if that part is inactive.
        _soloSelected = root.GetComponentInChildren<InteractableObject>(Inactive::Include);
        _signalBus.Fire(ObjectSelectedSignal{_soloSelected});
    }
}

void SelectionService::Clear() {
    ReplaceSelection(nullptr);
    _soloSelected = nullptr;
}

void SelectionService::ReplaceSelection(std::shared_ptr<SelectedRoots> roots) {
    const auto previous = std::exchange(_selectedObjects, roots);
    if (previous) {
        SelectedRoots dropped = *previous;
        // Only roots that are missing from the new list lose their outline: going from A and B to
        // B and C switches off A alone. The work is done on a copy, so whoever still holds the old
        // list finds it whole.
        std::erase_if(dropped, [&roots](const auto& root) { return roots && Contains(*roots, root); });
        _outlineService.DisableCoupleOutlines(dropped);
    }
    if (roots) {
        _outlineService.SetupOutlines(*roots);
    }
}

}  // namespace plonx
