#pragma once

#include <memory>
#include <vector>

#include "engine/injection/signal_bus.h"
#include "game/common/prelude.h"

namespace plonx {

class InteractableObject;

/// The root keepers of objects. One may have been destroyed since it was listed.
using SelectedRoots = std::vector<Ref<Component>>;

/// Shows which objects are selected.
class ISelectionOutlines {
public:
    virtual ~ISelectionOutlines() = default;
    /// An object that is outlined already is left as it is. A selection box calls this every frame.
    virtual void SetupOutlines(const SelectedRoots& roots) = 0;
    virtual void DisableCoupleOutlines(const SelectedRoots& roots) = 0;
};

/// The selected objects of a location. It holds and outlines their roots, and announces them on the signal bus.
class SelectionService final : public Object {
public:
    SelectionService(SignalBus& signalBus, ISelectionOutlines& outlineService);

    /// Selects one object and announces it.
    void SetSelectedObject(InteractableObject& interactableObject);
    /// Selects the objects to which these parts belong, without announcing them.
    void SetSelection(const std::vector<Ref<InteractableObject>>& interactableObjects);
    /// Announces what `SetSelection` has selected: one object, several, or an empty click.
    void EndMultipleSelection();
    void Clear();

    /// The part that was announced alone, or null.
    InteractableObject* GetSelectedObject() const { return _soloSelected.Get(); }
    /// Null after `Clear`. A change of selection makes a new list, so this one is safe to walk meanwhile.
    std::shared_ptr<SelectedRoots> GetSelectedObjects() const { return _selectedObjects; }

private:
    void ReplaceSelection(std::shared_ptr<SelectedRoots> roots);

    SignalBus& _signalBus;
    ISelectionOutlines& _outlineService;
    std::shared_ptr<SelectedRoots> _selectedObjects;
    Ref<InteractableObject> _soloSelected;
};

}  // namespace plonx
