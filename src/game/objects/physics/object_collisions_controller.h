#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class OverlapSolverService;

/// The collision modes of an object, as bits. Bounds-only wins over ignore-all, which wins over debris.
enum class CollisionLayerConstraints { None = 0, IgnoreAllLayers = 2, DebrisLayer = 4, CollideOnlyWithBounds = 8 };

class ObjectCollisionsInitializationModel final
    : public Model<ObjectCollisionsInitializationModel, ISavableInitializationModel> {};

class ObjectCollisionsRuntimeModel final : public Model<ObjectCollisionsRuntimeModel, ISavableRuntimeModel> {
public:
    bool isIgnoredSelfCollisions = false;
    CollisionLayerConstraints collisionLayerConstraints = CollisionLayerConstraints::None;

    bool Has(CollisionLayerConstraints mode) const;
    void Set(CollisionLayerConstraints mode, bool isOn);
    bool operator==(const ObjectCollisionsRuntimeModel&) const = default;
    void Members(Archive& saved) override;
};

/// A part that decides what its object collides with.
class IObjectCollisionController {
public:
    virtual ~IObjectCollisionController() = default;

    virtual bool CollideOnlyWithBounds() const = 0;
    virtual bool IsIgnoredAllCollisions() const = 0;
    /// The colliders at and below the node that still exist, inactive ones included.
    virtual std::vector<Collider*> GetAllColliders() const = 0;
    virtual const std::vector<Ref<Collider>>& GetIgnoredColliders() const = 0;
    /// Refused while the object is sunk into something, if overlaps block spawning.
    virtual void CollideOnlyWithBoundsEnabledState(bool isEnabled) = 0;
    /// Makes the target and every collider of the object pass through each other, or collide again. It is not saved.
    virtual void ChangeCollisionEnabledState(const Ref<Collider>& targetCollider, bool isIgnore) = 0;
};

/// Switches an object between collision modes by moving its colliders to special layers, and relays its collisions.
/// A change of mode reaches the collision parts of the child keepers too.
class ObjectCollisionsController final
    : public SavablePart<ObjectCollisionsInitializationModel, ObjectCollisionsRuntimeModel>,
      public IObjectCollisionController,
      public ContactListener {
public:
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionExited;
    /// The colliders have been collected anew, because a keeper below has come or gone.
    Event<> OnCollidersUpdated;

    bool CollideOnlyWithBounds() const override;
    bool IsIgnoredAllCollisions() const override;
    std::vector<Collider*> GetAllColliders() const override;
    const std::vector<Ref<Collider>>& GetIgnoredColliders() const override { return _ignoredColliders; }

    void CollideOnlyWithBoundsEnabledState(bool isEnabled) override;
    void IgnoreAllCollisions(bool isIgnored);
    void ChangeIsDebrisState(bool isDebris);
    /// The layer that all its colliders have outside every mode. It is not saved.
    void SetDefaultLayer(int layer);
    void IgnoreSelfCollisions(bool isIgnored, bool updateChildren);
    void ChangeCollisionEnabledState(const Ref<Collider>& targetCollider, bool isIgnore) override;

    /// Whether the object is sunk into something that it would collide with. It goes by shape, so it works on a ghost.
    bool CheckForOverlap();
    /// Collects the colliders that the overlap test uses, which otherwise happens only at its first use.
    void UpdateOverlapColliders();

    void OnCollisionEnter(const Collision& collision) override { CollisionEntered.Fire(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExited.Fire(collision); }

private:
    /// A collider, and the layer that it has outside every mode.
    struct ColliderCacheData {
        Ref<engine::Collider> Collider;
        int DefaultLayer = 0;
    };

    void Construct(Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void ApplyModels() override;

    void OnChildKeepersChanged();
    void CollectColliders();
    int DefaultLayerOf(const Collider& collider) const;
    const ColliderCacheData* FindCached(const Collider& collider) const;
    void ReleaseDeparted(const ColliderCacheData& cached) const;
    void ForEachChild(const std::function<void(ObjectCollisionsController&)>& visit);

    std::optional<int> ModeLayer() const;
    void SetMode(CollisionLayerConstraints mode, bool isOn);
    void ApplyCollisionLayer();
    bool IsSunk(const Collider& own) const;
    Task<> SolveUntilClear();

    std::vector<ColliderCacheData> _colliders;
    std::vector<Ref<Collider>> _ignoredColliders;
    std::optional<std::vector<Ref<Collider>>> _overlapColliders;
    OverlapSolverService* _overlapSolverService = nullptr;
    Task<> _solving;
};

}  // namespace plonx
