#pragma once

#include "game/input_ui/selection/selection_service.h"

namespace plonx {

class ObjectOutline;
struct ObjectOutlineSettingsData;

/// Switches, rebuilds and finds the outlines of objects.
class OutlineObjectService final : public ISelectionOutlines {
public:
    explicit OutlineObjectService(ObjectOutlineSettingsData& settings) : _objectOutlineSettingsData(settings) {}

    /// Outlines what lies at and below the node of each component.
    void SetupOutlines(const SelectedRoots& components) override;
    void DisableCoupleOutlines(const SelectedRoots& components) override;

    /// The outline at the root of the part's object; null when it has never had one, and for null.
    static ObjectOutline* GetOutline(InteractableObject* interactableObject);

    // These do nothing to an object that has never had an outline.
    void UpdateOutline(InteractableObject* interactableObject) const;
    void ChangeOutlineEnabledState(bool state, InteractableObject* interactableObject) const;

private:
    const ObjectOutlineSettingsData& _objectOutlineSettingsData;
};

}  // namespace plonx
