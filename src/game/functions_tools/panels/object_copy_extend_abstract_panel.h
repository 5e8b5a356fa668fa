#pragma once

#include <array>
#include <limits>
#include <map>

#include "engine/physics/physics.h"
#include "engine/scene/node_template.h"
#include "game/functions_tools/functions/abstract_toggle_function_data.h"
#include "game/functions_tools/panels/object_abstract_function_panel.h"

namespace plonx {

class ExtendFunctionPanelButton;

/// Arrows round an object, towards wherever there is room, and a button in its middle that removes it.
class ObjectCopyExtendAbstractPanel : public ObjectAbstractFunctionPanel<AbstractExpandObjectFunctionData> {
public:
    TemplatePtr DirectionButtonPrefab;
    Ref<ExtendFunctionPanelButton> RemoveButton;

    void RemoveObject();

protected:
    void EnablePanel(InteractableObject& interactableObject,
                     std::shared_ptr<AbstractExpandObjectFunctionData> functionData, const CanvasFit& fit);

    virtual void ExtendButtonOnClickEvent(EnumDirection direction) = 0;

    /// How far one step of the panel goes on each axis of the object, before its spacing: one unit by default.
    virtual Vec2 StepSize() const { return {1, 1}; }

    /// Whether a collider that a step would meet is the panel's own object, which leaves room for the step.
    virtual bool IsOwn(const Node& collider) const;

    /// The object that the panel is on will be gone at the end of the frame.
    virtual void OnRemoveObject() { DisablePanel(); }

private:
    static constexpr std::size_t MaxHits = 50;

    void Update() override;
    void OnCanvasFitted() override;

    void SetUpArrows();
    void SetUpRemoveButton();
    bool IsFree(EnumDirection direction);

    FunctionDataPtr CashedDestroyFunctionData;
    /// Every arrow that was ever needed.
    std::map<EnumDirection, Ref<ExtendFunctionPanelButton>> _directionExtendButtonsDict;
    std::array<CastHit, MaxHits> _nonAllocRaycastHitArray;
    /// The unscaled time at which an arrow was last pressed.
    double _steppedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace plonx
