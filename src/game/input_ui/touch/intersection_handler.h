#pragma once

#include <vector>

#include "game/input_ui/touch/input_data.h"

namespace engine {
class Camera;
}

namespace plonx {

class InteractableObject;
class InteractionMergeManager;

/// What lies under a finger, the topmost or nearest first, and each thing once.
struct IntersectionsData {
    /// Nodes of the interface and of the world, less the scenery: ground, liquids and wind.
    std::vector<Ref<Node>> Objects;
    std::vector<Ref<InteractableObject>> InteractableObjects;
    bool IsContainsUI = false;
};

/// Raises every finger event of the location together with what lies under the finger.
/// The first finger is always accepted. A further one is only reported as filtered while multi-touch is blocked or a
/// gesture owns the screen, and so is one that landed on a widget or before the location existed.
class IntersectionHandler final : public Component {
public:
    using FingerEvent = Event<const InputDataPtr&, const IntersectionsData&>;

    /// In world units: how far a landing or a lift that misses looks for an object, by default and zoomed out.
    static constexpr float TouchCircleCastRadius = 0.4f;

    FingerEvent OnPointerDownIntersectionsData;
    FingerEvent OnPointerUpIntersectionsData;
    FingerEvent OnPointerMoveIntersectionsData;
    FingerEvent OnPointerHoldIntersectionsData;

    FingerEvent OnPointerDownFilterData;
    FingerEvent OnPointerUpFilterData;
    FingerEvent OnPointerMoveFilterData;
    FingerEvent OnPointerHoldFilterData;

    /// The fingers that landed in this location and are still down, accepted or not, the oldest first.
    std::vector<InputDataPtr> InputDatas() const { return _inputDatas; }

private:
    enum class Reach { Exact, Widened };

    void Construct(Container& container) override;

    void HandleOnFingerDown(const InputDataPtr& finger);
    void HandleOnFingerUp(const InputDataPtr& finger);
    void OnFingerMove(const InputDataPtr& finger);
    void HandleOnFingerHold(const InputDataPtr& finger);

    void Forget(const InputData& finger);
    bool IsAccepted(const InputData& finger) const;
    bool CheckLocker() const;
    void Raise(const FingerEvent& event, const InputDataPtr& finger, Reach reach) const;
    IntersectionsData GetIntersections(Vec2 screenPoint, Reach reach) const;
    void AddObjectsNear(Vec2 screenPoint, IntersectionsData& data) const;

    Ref<Camera> _sceneCamera;
    InteractionMergeManager* _mergeManager = nullptr;
    /// The ids of the accepted fingers.
    std::vector<int> _inputCache;
    std::vector<InputDataPtr> _inputDatas;
};

}  // namespace plonx
