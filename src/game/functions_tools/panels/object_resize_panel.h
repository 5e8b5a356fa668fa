#pragma once

#include <vector>

#include "engine/scene/node_template.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/panels/object_abstract_function_panel.h"

namespace engine {
class UiText;
}

namespace plonx {

class IntersectionHandler;
class ResizeFunctionHandler;
class ResizeObjectSlider;

/// Handles on the edges and corners of an object, and its size in metres.
class ObjectResizePanel final : public ObjectAbstractFunctionPanel<ResizeFunctionData> {
public:
    /// The change of scale of a function that resizes in steps.
    static constexpr float DiscreteStep = 0.25f;

    TemplatePtr SliderPrefab;
    /// Each lies alone on a plate, which is turned over while the object is upside down.
    Ref<UiText> heightSizeText;
    Ref<UiText> widthSizeText;

    /// Where a label's plate lies when there is room for it: its anchor, and its place from there.
    struct LabelPlace {
        Vec2 Anchor;
        Vec2 Position;
    };

    void EnablePanel(std::shared_ptr<ResizeFunctionData> resizeFunctionData, InteractableObject& invoker);

private:
    void Awake() override;
    void Construct(Container& container) override;
    void OnCanvasFitted() override;

    void SpawnSliders();
    void OnSliderValueChanged(EnumDirection direction, Vec2 delta);
    void UpdateSizeTexts() const;

    IntersectionHandler* _intersectionHandler = nullptr;
    ResizeFunctionHandler* _resizeFunctionHandler = nullptr;
    /// All that were ever made. The first few are in use.
    std::vector<Ref<ResizeObjectSlider>> _availableSliders;
    /// What the handles have moved since the last step.
    Vec2 _modifiedDelta;
    LabelPlace _heightPlace;
    LabelPlace _widthPlace;
};

}  // namespace plonx
