#pragma once

#include <unordered_set>
#include <vector>

#include "game/input_ui/touch/intersection_handler.h"

namespace engine {
class Collider;
class UiRect;
}  // namespace engine

namespace plonx {

class SelectionService;

/// Draws a box from a long press on empty space. What it overlaps is selected live, and announced at the lift.
class SelectionInput final : public Component {
public:
    /// Real seconds from the landing to the box.
    static constexpr float SelectionDelay = 0.9f;
    /// By then the square of the finger's distance from where it landed may be this share of the screen's area.
    static constexpr float ScreenFactor = 0.01f;

    /// Inactive, with its pivot in the middle, on an overlay canvas.
    Ref<UiRect> SelectionBox;

    /// Whether another gesture has the fingers.
    bool HasBlockInteractions() const;

private:
    void Construct(Container& container) override;
    void Start() override;

    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data);
    void FingerMove(const InputDataPtr& finger, const IntersectionsData& data);
    void FingerUp(const InputDataPtr& finger, const IntersectionsData& data);

    Task<> RunBox(InputDataPtr finger, CancellationToken token);
    void ShowBox(Vec2 start, Vec2 end) const;
    void SelectWithin(Vec2 start, Vec2 end);

    Ref<Camera> _camera;
    IntersectionHandler* _intersectionHandler = nullptr;
    InteractionMergeManager* _interactionMerge = nullptr;
    SelectionService* _selectionService = nullptr;

    /// The finger of the box, and every other that has moved. No box starts before all of them have lifted.
    std::unordered_set<int> _inputData;
    CancellationSource _pendingBox;
    std::vector<Ref<Collider>> _overlaps;
};

}  // namespace plonx
