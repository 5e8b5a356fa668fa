/*
 * Decides which physics layer each collider of an object is on, and which pairs of colliders
 * ignore each other. Every collider below the node is cached with its default layer; modes in the
 * runtime model may override that layer, and ApplyCollisionLayer writes the outcome to the nodes.
 * Mode changes pass down to the parts of child keepers, and the cache is rebuilt when the number
 * of child keepers changes. A separate check looks for colliders sunk into foreign ones and can
 * keep a solve request open until they are clear.
 */
#include "game/objects/physics/object_collisions_controller.h"

#include <algorithm>
#include <array>

#include "engine/injection/container.h"
#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/physics/overlap_solver_service.h"
#include "game/services/debug/debug_options.h"

namespace plonx {
namespace {

/// The deepest overlaps come first, so this need only outnumber an object's own colliders around one of them.
constexpr std::size_t MaxOverlaps = 64;

}  // namespace

// AllRagdolls is a mask of several layers, so the layer number is turned into a mask before the
// two are compared.
bool IsCharacterLayer(int layer) {
    return (MaskOf(layer) & GameObjectPhysicsLayer::AllRagdolls()) != 0;
}

const SavedType<ObjectCollisionsInitializationModel> ObjectCollisionsInitializationType(
    "Core.ObjectCollisions.ObjectCollisionsInitializationModel");
const SavedType<ObjectCollisionsRuntimeModel> ObjectCollisionsRuntimeType(
    "Core.ObjectCollisions.ObjectCollisionsRuntimeModel");

// True if any bit of `mode` is set, so a combined value would match on just one of its flags.
bool ObjectCollisionsRuntimeModel::Has(CollisionLayerConstraints mode) const {
    return (static_cast<int>(collisionLayerConstraints) & static_cast<int>(mode)) != 0;
}

// Clears the bit, then puts it back if asked, leaving the other modes alone. With flags 1 and 4
// both set the value is 5; switching 4 off gives 5 & ~4 = 1.
void ObjectCollisionsRuntimeModel::Set(CollisionLayerConstraints mode, bool isOn) {
    const int others = static_cast<int>(collisionLayerConstraints) & ~static_cast<int>(mode);
    collisionLayerConstraints = static_cast<CollisionLayerConstraints>(others | (isOn ? static_cast<int>(mode) : 0));
}

void ObjectCollisionsRuntimeModel::Members(Archive& saved) {
    saved("isIgnoredSelfCollisions", isIgnoredSelfCollisions);
    saved("collisionLayerConstraints", collisionLayerConstraints);
}

bool ObjectCollisionsController::CollideOnlyWithBounds() const {
    return RuntimeModel() && RuntimeModel()->Has(CollisionLayerConstraints::CollideOnlyWithBounds);
}

bool ObjectCollisionsController::IsIgnoredAllCollisions() const {
    return RuntimeModel() && RuntimeModel()->Has(CollisionLayerConstraints::IgnoreAllLayers);
}

// Cached colliders may have been destroyed since they were collected; those are left out, so the
// result can be shorter than the cache.
std::vector<Collider*> ObjectCollisionsController::GetAllColliders() const {
    std::vector<Collider*> colliders;
    for (const ColliderCacheData& cached : _colliders) {
        if (cached.Collider) {
            colliders.push_back(cached.Collider.Get());
        }
    }
    return colliders;
}

void ObjectCollisionsController::CollideOnlyWithBoundsEnabledState(bool isEnabled) {
    const OnSpawnOverlapSolvingType solvingType = DebugOptions::Current().OnSpawnOverlapSolvingType;
    if (isEnabled && solvingType != OnSpawnOverlapSolvingType::None && CheckForOverlap()) {
        if (solvingType == OnSpawnOverlapSolvingType::BlockSpawn) {
            return;
        }
        // While a solve is under way no second one is started, so this part has a single request
        // open.
        if (!_solving.IsRunning()) {
            _solving = SolveUntilClear();
        }
    }
    SetMode(CollisionLayerConstraints::CollideOnlyWithBounds, isEnabled);
    ForEachChild([&](ObjectCollisionsController& child) { child.CollideOnlyWithBoundsEnabledState(isEnabled); });
}

void ObjectCollisionsController::IgnoreAllCollisions(bool isIgnored) {
    SetMode(CollisionLayerConstraints::IgnoreAllLayers, isIgnored);
    ForEachChild([&](ObjectCollisionsController& child) { child.IgnoreAllCollisions(isIgnored); });
}

void ObjectCollisionsController::ChangeIsDebrisState(bool isDebris) {
    SetMode(CollisionLayerConstraints::DebrisLayer, isDebris);
    ForEachChild([&](ObjectCollisionsController& child) { child.ChangeIsDebrisState(isDebris); });
}

void ObjectCollisionsController::SetDefaultLayer(int layer) {
    for (ColliderCacheData& cached : _colliders) {
        cached.DefaultLayer = layer;
    }
    ApplyCollisionLayer();
}

// Each collider is set against all the others, so every pair is visited twice: three colliders
// make six calls for three pairs. Repeating a pair does no harm. The flag is stored in each part's
// own model, and children are reached only if `updateChildren` is set.
void ObjectCollisionsController::IgnoreSelfCollisions(bool isIgnored, bool updateChildren) {
    EditState().isIgnoredSelfCollisions = isIgnored;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (const Ref<Collider> collider = _colliders[i].Collider) {
            ChangeCollisionEnabledState(collider, isIgnored);
        } else {
            Log::Error("{} collider is null!", GetNode().Name());
        }
    }
    if (updateChildren) {
        ForEachChild([&](ObjectCollisionsController& child) { child.IgnoreSelfCollisions(isIgnored, true); });
    }
}

// Switches collisions between one collider, own or foreign, and every live collider in the cache.
// The target is skipped when it is one of them, as a collider has no pair with itself.
void ObjectCollisionsController::ChangeCollisionEnabledState(const Ref<Collider>& targetCollider, bool isIgnore) {
    // The argument may be an element of the list that is changed here.
    Collider* target = targetCollider.Get();
    const std::vector<Collider*> colliders = GetAllColliders();
    if (!target || colliders.empty()) {
        return;
    }
    for (Collider* own : colliders) {
        if (own != target) {
            Physics::IgnoreCollision(*target, *own, isIgnore);
        }
    }
    if (!isIgnore) {
        std::erase(_ignoredColliders, target);
    } else if (std::find(_ignoredColliders.begin(), _ignoredColliders.end(), target) == _ignoredColliders.end()) {
        // Null entries are cleared out whenever a new one is added, which keeps the list from
        // filling up with them. The search above keeps a collider from being listed twice.
        std::erase(_ignoredColliders, static_cast<Collider*>(nullptr));
        _ignoredColliders.emplace_back(target);
    }
}

bool ObjectCollisionsController::CheckForOverlap() {
    // The list is gathered at the first check and reused, as SolveUntilClear checks at every fixed
    // step. It stays as it is until UpdateOverlapColliders is called again.
    if (!_overlapColliders) {
        UpdateOverlapColliders();
    }
    return std::ranges::any_of(*_overlapColliders,
                               [this](const Ref<Collider>& own) { return own && !own->IsTrigger() && IsSunk(*own); });
}

// Unlike CollectColliders, this does not ask for inactive nodes, so the two lists can differ.
void ObjectCollisionsController::UpdateOverlapColliders() {
    const std::vector<Collider*> colliders = GetNode().GetComponentsInChildren<Collider>();
    _overlapColliders.emplace(colliders.begin(), colliders.end());
}

void ObjectCollisionsController::Construct(Container& container) {
    container.Fill(_overlapSolverService);
}

void ObjectCollisionsController::Awake() {
    BaseObjectComponent::Awake();
    // Must come before ApplyModels below, which works through the cache and would find nothing to
    // change.
    CollectColliders();
    if (Keeper()) {
        Keeper()->OnChildKeepersCountChanged.Subscribe(this, &ObjectCollisionsController::OnChildKeepersChanged);
    }
    // A part on an inactive node is initialized before it wakes.
    if (RuntimeModel()) {
        ApplyModels();
    }
}

void ObjectCollisionsController::OnDestroy() {
    // The solve may still be waiting for its next step and never reach its own dispose call, so
    // the request is withdrawn here.
    if (_overlapSolverService) {
        _overlapSolverService->DisposeSolveRequest(*this);
    }
    BaseObjectComponent::OnDestroy();
}

void ObjectCollisionsController::ApplyModels() {
    if (RuntimeModel()->isIgnoredSelfCollisions) {
        // Children are left out because each keeps this flag in its own model.
        IgnoreSelfCollisions(true, false);
    }
    ApplyCollisionLayer();
}

// The models are applied again so that newly attached colliders take on the current mode and
// self-collision setting. OnCollidersUpdated comes last, when listeners can already read the new
// cache.
void ObjectCollisionsController::OnChildKeepersChanged() {
    if (IsBeingDestroyed()) {
        return;
    }
    CollectColliders();
    if (RuntimeModel()) {
        ApplyModels();
    }
    OnCollidersUpdated.Fire();
}

// The new list is built beside the old one, because DefaultLayerOf still looks up remembered
// layers in `_colliders`. Only after the exchange are the old entries gone through for colliders
// that are no longer below this node.
void ObjectCollisionsController::CollectColliders() {
    std::vector<ColliderCacheData> collected;
    for (Collider* collider : GetNode().GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (!collider->IsBeingDestroyed()) {
            collected.push_back({collider, DefaultLayerOf(*collider)});
        }
    }
    for (const ColliderCacheData& cached : std::exchange(_colliders, std::move(collected))) {
        if (cached.Collider && !cached.Collider->GetNode().IsAtOrBelow(GetNode())) {
            ReleaseDeparted(cached);
        }
    }
}

// A collider that is on a mode's layer was put there: by this part, or by that of a piece or a limb below it.
int ObjectCollisionsController::DefaultLayerOf(const Collider& collider) const {
    const int layer = collider.GetNode().Layer();
    const auto* nearest = collider.GetNode().GetComponentInParent<ObjectCollisionsController>();
    if (layer != ModeLayer() && (!nearest || layer != nearest->ModeLayer())) {
        return layer;
    }
    const ColliderCacheData* known = FindCached(collider);
    if (!known && nearest) {
        known = nearest->FindCached(collider);
    }
    return known ? known->DefaultLayer : layer;
}

const ObjectCollisionsController::ColliderCacheData* ObjectCollisionsController::FindCached(
    const Collider& collider) const {
    for (const ColliderCacheData& cached : _colliders) {
        if (cached.Collider == &collider) {
            return &cached;
        }
    }
    return nullptr;
}

// What has been dropped or cut off is in its own object's mode from now on.
void ObjectCollisionsController::ReleaseDeparted(const ColliderCacheData& cached) const {
    Node& node = cached.Collider->GetNode();
    // A node on any other layer has already been moved by someone else and is left alone.
    // Otherwise it takes the mode layer of the part that now owns it, or its remembered default if
    // there is no owner or the owner has no mode.
    if (node.Layer() == ModeLayer()) {
        const auto* owner = node.GetComponentInParent<ObjectCollisionsController>();
        node.SetLayer((owner ? owner->ModeLayer() : std::nullopt).value_or(cached.DefaultLayer));
    }
}

void ObjectCollisionsController::ForEachChild(const std::function<void(ObjectCollisionsController&)>& visit) {
    if (!Keeper()) {
        return;
    }
    for (auto* part : Keeper()->GetAllComponentsOfType<ObjectCollisionsController>(true).ToVector()) {
        // Parts with the same keeper, this one included, are passed over. The callers repeat their
        // own method on each part visited, so visiting this one would recurse without end.
        if (part->Keeper() != Keeper()) {
            visit(*part);
        }
    }
}

// Several modes can be on at once, and the order of the tests ranks them: bounds only, then ignore
// all, then debris. With the first and last both on, the bounds layer wins; when it is switched
// off, the object falls back to Debris and not to its defaults. An empty result means that the
// default layers apply.
std::optional<int> ObjectCollisionsController::ModeLayer() const {
    if (CollideOnlyWithBounds()) {
        return GameObjectPhysicsLayer::CollisionOnlyWithBounds;
    }
    if (IsIgnoredAllCollisions()) {
        return GameObjectPhysicsLayer::IgnoreAllLayers;
    }
    if (RuntimeModel() && RuntimeModel()->Has(CollisionLayerConstraints::DebrisLayer)) {
        return GameObjectPhysicsLayer::Debris;
    }
    return std::nullopt;
}

// The mode is stored before the layers are written, since ApplyCollisionLayer derives them from
// the model.
void ObjectCollisionsController::SetMode(CollisionLayerConstraints mode, bool isOn) {
    EditState().Set(mode, isOn);
    ApplyCollisionLayer();
}

// Goes over the whole cache and can be repeated at will: with a mode on, every live collider gets
// that one layer, and without one each returns to its own default.
void ObjectCollisionsController::ApplyCollisionLayer() {
    const std::optional<int> modeLayer = ModeLayer();
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        const Collider* collider = _colliders[i].Collider.Get();
        if (!collider) {
            continue;
        }
        Node& node = collider->GetNode();
        // A character that has joined a team since it was collected stays in it through a rewind or a mode.
        if (IsCharacterLayer(node.Layer()) && IsCharacterLayer(_colliders[i].DefaultLayer)) {
            _colliders[i].DefaultLayer = node.Layer();
        }
        node.SetLayer(modeLayer.value_or(_colliders[i].DefaultLayer));
    }
}

// Tells whether a collider is deep enough in something it would really collide with. The
// candidates are limited to layers its current layer collides with, less bounds and water; the
// object's own colliders and ignored pairs do not count.
bool ObjectCollisionsController::IsSunk(const Collider& own) const {
    constexpr LayerMask NeverInTheWay =
        MaskOf(GameObjectPhysicsLayer::CollisionOnlyWithBounds) | MaskOf(GameObjectPhysicsLayer::Water);
    const LayerMask layers = Physics::CollisionMask(own.GetNode().Layer()) & ~NeverInTheWay;
    const float minDepth = DebugOptions::Current().OnSpawnOverlapMinDistanceFromBorder;
    std::array<Ref<Collider>, MaxOverlaps> found;
    const int count = Physics::OverlapCollider(own, found, layers);
    return std::any_of(found.begin(), found.begin() + count, [&](const Ref<Collider>& other) {
        // Distance is negative for overlapping colliders, so its negation is the depth. With a
        // minimum of 0.2, a distance of -0.3 counts as sunk, while -0.1 does not.
        return !other->GetNode().IsAtOrBelow(GetNode()) && !Physics::IsCollisionIgnored(own, *other) &&
               -Physics::Distance(own, *other) >= minDepth;
    });
}

// Waits one fixed step before the first check, so the solver has a chance to act on the request.
// The request stays open for as many steps as the overlap lasts.
Task<> ObjectCollisionsController::SolveUntilClear() {
    _overlapSolverService->RequestSolve(*this);
    do {
        co_await NextFixedStep();
    } while (CheckForOverlap());
    _overlapSolverService->DisposeSolveRequest(*this);
}

}  // namespace plonx
