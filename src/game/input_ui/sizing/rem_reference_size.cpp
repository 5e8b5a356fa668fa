/*
 * Computes how many local units cover a wanted number of screen pixels, and uses that as a lower
 * bound, an upper bound or the exact length. The base class finds the root canvas, listens for a
 * new reference value and polls for changes of scale or size; each of these leads to
 * `OnRemReferenceValueChanged`, where a subclass picks the lengths to pass through `Constrain`.
 * The root canvas must be known before the first such call.
 */
#include "game/input_ui/sizing/rem_reference_size.h"

#include "engine/injection/container.h"
#include "engine/ui/canvas/canvas.h"
#include "game/input_ui/sizing/ui_rem_reference_size_service.h"

namespace plonx {

namespace {

bool Differs(Vec2 a, Vec2 b) {
    // The limit applies to the squared length, so a difference below 0.00001 counts as rounding
    // noise.
    constexpr float MinSquaredDifference = 1e-10f;
    return LengthSquared(a - b) >= MinSquaredDifference;
}

}  // namespace

float ReferenceSizeUtils::UpdateDimensionValue(float value, float referenceValue, float nonCanvasScale,
                                               ReferenceSizeConstraint sizeConstraint, float sizeMultiplier,
                                               float canvasScaleFactor) {
    // Both scales are divided out because the screen multiplies them back in. A reference of 140
    // with a multiplier of 2, a canvas factor of 2 and a remaining scale of 0.5 gives 280 units. A
    // value of 200 then becomes 280 under `Min` and stays 200 under `Max`.
    const float reference = referenceValue * sizeMultiplier / canvasScaleFactor / nonCanvasScale;
    switch (sizeConstraint) {
        case ReferenceSizeConstraint::None:
            return value;
        case ReferenceSizeConstraint::Min:
            return std::max(value, reference);
        case ReferenceSizeConstraint::Max:
            return std::min(value, reference);
        case ReferenceSizeConstraint::Exact:
            return reference;
    }
    throw std::out_of_range("sizeConstraint");
}

void AbstractRemReferenceSize::Construct(Container& container) {
    container.Fill(_service);
}

void AbstractRemReferenceSize::Awake() {
    if (!targetTransform) {
        targetTransform = UiRect::Of(GetNode());
    }
    if (enableAutoCheck) {
        // The loop waits for a late update before its first check, by which time the rest of this
        // method has set the root canvas.
        RunAutoCheck();
    }
    _service->OnReferenceValueChanged.Subscribe(this, &AbstractRemReferenceSize::OnRemReferenceValueChanged);
    _rootCanvas = Canvas::RootOf(GetNode());
    OnRemReferenceValueChanged();
}

float AbstractRemReferenceSize::Constrain(float length, Axis axis) const {
    const float constrained =
        ReferenceSizeUtils::UpdateDimensionValue(length, _service->CurrentRealReferenceValue(), NonCanvasScale(axis),
                                                 sizeConstraint, remMultiplier, _rootCanvas->ScaleFactor());
    // A panel that is animated from a scale of 0 has no size on the screen to keep.
    return IsFinite(constrained) ? constrained : length;
}

float AbstractRemReferenceSize::NonCanvasScale(Axis axis) const {
    // The canvas's own scale is left out here because its scale factor already accounts for it.
    // World scales of 0.005 for the target and 0.01 for the canvas leave 0.5.
    const Vec2 scale = Vec2(targetTransform->GetNode().LossyScale()) / Vec2(_rootCanvas->GetNode().LossyScale());
    return std::abs(Along(scale, axis));
}

Task<> AbstractRemReferenceSize::RunAutoCheck() {
    while (true) {
        co_await AfterLateUpdate();
        if (IsActiveAndEnabled()) {
            AutoCheck();
        }
    }
}

void AbstractRemReferenceSize::AutoCheck() {
    const Vec2 scale = targetTransform->GetNode().LossyScale();
    if (Differs(scale, _cachedScale) || Differs(targetTransform->Size(), _cachedSize)) {
        OnRemReferenceValueChanged();
    }
    // The values are read after the resize, so that the component's own change does not set off
    // another one in the next frame.
    _cachedScale = scale;
    _cachedSize = targetTransform->Size();
}

void RemReferenceSizeRectTransform::OnRemReferenceValueChanged() {
    using enum ReferenceSizeDimension;
    Vec2 size = targetTransform->Size();
    // `Both` is a value of its own, 4, and not the bits of `Height` and `Width` together, so each
    // test has to name it.
    if (targetDimension == Width || targetDimension == Both) {
        size.x = Constrain(size.x, Axis::Horizontal);
    }
    if (targetDimension == Height || targetDimension == Both) {
        size.y = Constrain(size.y, Axis::Vertical);
    }
    targetTransform->SetSize(size);
}

void RemReferenceSizeRotateStick::OverrideSize(float size) {
    _sizeOverride = size;
    UpdateSize();
}

void RemReferenceSizeRotateStick::ClearSizeOverride() {
    _sizeOverride.reset();
    // The canvas may have been fitted over another object since it was last measured.
    OnRemReferenceValueChanged();
    // The call above skips the stick when the canvas has no finite size. This one still puts back
    // the last height that was measured.
    UpdateSize();
}

void RemReferenceSizeRotateStick::UpdateSize() {
    Stick->SetSize(Axis::Vertical, _sizeOverride.value_or(_cachedStickSize));
}

void RemReferenceSizeRotateStick::Awake() {
    // This must come before the base method, which takes the first measurement and may replace the
    // value. If that measurement is not finite, the stick keeps its own height.
    _cachedStickSize = Stick->Height();
    AbstractRemReferenceSize::Awake();
}

void RemReferenceSizeRotateStick::OnRemReferenceValueChanged() {
    const Vec2 canvas = FunctionCanvas->Size() / Vec2(NonCanvasScale(Axis::Horizontal), NonCanvasScale(Axis::Vertical));
    if (IsFinite(canvas)) {
        // Half the diagonal is the distance from the middle of the canvas to a corner. A canvas of
        // 300 by 400 has a diagonal of 500, so 250 is added to the constrained length.
        _cachedStickSize = Constrain(Stick->Height(), Axis::Vertical) + Length(canvas) / 2;
        UpdateSize();
    }
}

}  // namespace plonx
