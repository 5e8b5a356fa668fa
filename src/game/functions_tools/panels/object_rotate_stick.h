#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/input_ui/touch/input_data.h"

namespace engine {
class UiRect;
}

namespace plonx {

class InteractionMergeManager;
class IntersectionHandler;
class ReachableArea;
class RemReferenceSizeRotateStick;
struct IntersectionsData;

/// A stick from the middle of an object, whose knob the player drags round it.
class ObjectRotateStick final : public Component {
public:
    /// The knob: a plain graphic that takes hits, with no widget on or above it.
    Ref<UiRect> RotationHandle;
    Ref<UiRect> PivotPoint;
    Ref<RemReferenceSizeRotateStick> remReferenceSizeRotateStick;

    /// The screen points of the knob and of the finger.
    Event<Vec2, Vec2> OnStickRotated;

    /// The knob's screen point.
    Vec2 HandlePos() const;

    /// Gives the stick its resting length again.
    void ResetPosition();

    /// Turns the stick about the middle of the object, as little as it takes for a finger to reach the knob.
    void TurnToReach(const ReachableArea& area);

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data);
    void OnPointerMove(const InputDataPtr& finger, const IntersectionsData& data);
    void Release();
    void Report(const InputData& finger);

    IntersectionHandler* _intersectionHandler = nullptr;
    InteractionMergeManager* _mergeManager = nullptr;
    /// The finger that holds the knob.
    std::optional<int> _rotatingTouchId;
    Vec2 _cachedHandlePos;
    Vec2 _cachedTouchPos;
};

}  // namespace plonx
