#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class BoxSearchStrategy;
class DriveRagdollController;
class ObjectCollisionsController;
class ObjectCollisionsDetector;
class OverrideObjectColorService;

/// Looks for a vehicle round a ragdoll that is being dragged, and remembers its seat. The ragdoll turns green while a
/// seat is at hand.
class RagdollPlacementController final : public BaseObjectComponent {
public:
    static constexpr Color EquipAvailColor{0, 1, 0, 1};
    static constexpr float EquipAvailAlpha = 0.5f;

    Ref<ObjectCollisionsController> _ojectCollisionsController;
    Ref<ObjectCollisionsDetector> _objectCollisionsDetector;
    /// Around its node, in that node's units.
    Vec2 _searchBox{1, 1};

    void Validate() override;

    /// Starts the search anew, at the start of a drag and at each of its moves.
    void OnDrag();
    /// Ends the search, and returns the seat that was found, or null.
    DriveRagdollController* OnDrop();

    DriveRagdollController* CandidateSeat() const { return _driveRagdollController.Get(); }

private:
    void Construct(Container& container) override;

    void OnSearchPerformed(std::span<const Ref<Node>> found);
    void OnInteractionChanged(InteractionCode code);
    bool IsBeingRotated() const;
    void UpdateColors();

    OverrideObjectColorService* _objectColorService = nullptr;
    /// Null in a scene that has no fingers.
    InteractionMergeManager* _interactionMergeManager = nullptr;
    /// Kept for the whole life of the part, so that a drag move asks for no memory.
    std::shared_ptr<BoxSearchStrategy> _search;
    Ref<DriveRagdollController> _driveRagdollController;
    bool _isListening = false;
};

}  // namespace plonx
