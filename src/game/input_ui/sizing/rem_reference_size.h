#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"
#include "game/common/prelude.h"

namespace engine {
class Canvas;
}

namespace plonx {

class UIRemReferenceSizeService;

/// How a length is bound to its size in rems.
enum class ReferenceSizeConstraint { None = 0, Min = 1, Max = 2, Exact = 4 };
enum class ReferenceSizeDimension { None = 0, Height = 1, Width = 2, Both = 4 };

class ReferenceSizeUtils {
public:
    /// The length, bound to the one that covers `referenceValue` times `sizeMultiplier` pixels of the screen.
    /// Throws `std::out_of_range` for an unknown constraint.
    static float UpdateDimensionValue(float value, float referenceValue, float nonCanvasScale,
                                      ReferenceSizeConstraint sizeConstraint, float sizeMultiplier,
                                      float canvasScaleFactor);
};

/// Sizes a rectangle in rems, so that its size on the screen does not depend on its canvas or on any scaling below it.
class AbstractRemReferenceSize : public Component {
public:
    /// Its own rectangle, unless another is given.
    Ref<UiRect> targetTransform;
    ReferenceSizeConstraint sizeConstraint = ReferenceSizeConstraint::None;
    float remMultiplier = 1;
    /// Sizes it again in any frame in which its scale or size has changed.
    bool enableAutoCheck = true;

protected:
    void Construct(Container& container) override;
    void Awake() override;
    virtual void OnRemReferenceValueChanged() = 0;

    /// A length of the target along an axis, with the constraint applied.
    float Constrain(float length, Axis axis) const;
    /// The share of the target's world scale that is not the canvas's, without its sign.
    float NonCanvasScale(Axis axis) const;

private:
    Task<> RunAutoCheck();
    void AutoCheck();

    UIRemReferenceSizeService* _service = nullptr;
    Ref<Canvas> _rootCanvas;
    Vec2 _cachedScale;
    Vec2 _cachedSize;
};

/// Sizes the target's width, its height, or both.
class RemReferenceSizeRectTransform final : public AbstractRemReferenceSize {
public:
    ReferenceSizeDimension targetDimension = ReferenceSizeDimension::None;

private:
    void OnRemReferenceValueChanged() override;
};

/// Makes the stick of the rotate panel reach past the corners of the object's canvas, by a length in rems.
class RemReferenceSizeRotateStick final : public AbstractRemReferenceSize {
public:
    Ref<UiRect> Stick;
    /// The rectangle of the canvas that lies over the object.
    Ref<UiRect> FunctionCanvas;

    /// Gives the stick this height until the override is cleared.
    void OverrideSize(float size);
    void ClearSizeOverride();
    void UpdateSize();

private:
    void Awake() override;
    void OnRemReferenceValueChanged() override;

    float _cachedStickSize = 0;
    std::optional<float> _sizeOverride;
};

}  // namespace plonx
