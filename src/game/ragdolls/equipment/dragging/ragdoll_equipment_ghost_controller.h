#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/components/base_object_component.h"

namespace engine {
class Collider;
}

namespace plonx {

class ObjectCollisionsController;
class ObjectCollisionsDetector;
class OverrideObjectColorService;
class RagdollController;

/// Watches for a living ragdoll under an item that is being dragged. The item passes through one, and turns green to
/// say that letting go will hand it over.
class RagdollEquipmentGhostController final : public BaseObjectComponent {
public:
    static constexpr Color EquipAvailColor{0, 1, 0, 1};
    static constexpr float EquipAvailAlpha = 0.5f;

    Ref<plonx::ObjectCollisionsController> ObjectCollisionsController;
    Ref<ObjectCollisionsDetector> objectCollisionsDetector;
    /// Around its node, in that node's units.
    Vec2 searchBox{1, 1};

    void Validate() override;

    void OnDrag();
    /// Ends the watch, and returns the ragdoll that was under the item, or null.
    RagdollController* OnDrop();

private:
    void Construct(Container& container) override;

    void OnSearchPerformed(std::span<const Ref<Node>> found);
    void Meet(Collider& collider);
    void OnInteractionChanged(InteractionCode code);
    bool IsBeingRotated() const;
    void PassThroughRagdolls(bool passes) const;
    void UpdateColors();

    OverrideObjectColorService* _colorService = nullptr;
    /// Null in a scene that has no fingers.
    InteractionMergeManager* _mergeManager = nullptr;
    /// All that it has met in this drag.
    std::vector<Ref<Collider>> _ragdollColliders;
    Ref<RagdollController> _cachedRagdollController;
    bool _hasCandidate = false;
};

}  // namespace plonx
