/*
 * Breaks an object into pieces from two sources: carried objects, which are detached and switched
 * back on, and catalogue objects, which are spawned. Start switches the carried ones off, and a
 * death that passes the filters releases both kinds, carried ones first. Either kind is registered
 * with the tracker and then goes through MakeDebris, which hands on heat and, above a scattering
 * speed of 0, throws the piece outwards. A release can also be called without a death, and the
 * blast flag then keeps its last value.
 */
#include "game/objects/destruction/releases_pieces_on_destroy.h"

#include "engine/core/random.h"
#include "engine/injection/container.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

/// Pieces leap up as well as out, since what breaks mostly lies on the ground.
constexpr Vec2 ScatterLift{0, 0.9f};
/// In degrees a second, for each unit of scattering speed.
constexpr float ScatterSpin = 240;

CameraFollowTarget* FollowTargetOf(BaseObjectComponent& part) {
    return part.Keeper()->TryToGetFirstComponentOfType<CameraFollowTarget>(true);
}

}  // namespace

// A part added after Start stays switched on until the release, since only Start switches parts
// off.
void ReleasesPiecesOnDestroy::AddPart(ObjectController& objectController) {
    DestructibleParts.emplace_back(objectController);
}

void ReleasesPiecesOnDestroy::ReleasePieces() {
    ReleaseInternalPieces();
    InstantiatePieces();
}

void ReleasesPiecesOnDestroy::ReleaseInternalPieces() {
    // The list is given up, or a second death would track and save each piece twice.
    std::vector<Ref<ObjectController>> parts = std::exchange(DestructibleParts, {});
    // Empty references go first, so that the loops can use each entry unchecked and the test for
    // an empty list below counts real pieces only.
    std::erase(parts, static_cast<ObjectController*>(nullptr));
    for (const Ref<ObjectController>& part : parts) {
        part->GetNode().SetParent(nullptr);
        // Only a piece that is awake hears of its id.
        part->GetNode().SetActive(true);
        Track(*part);
    }
    // A second pass, so that all the pieces are detached, awake and tracked before the first is
    // switched on and thrown.
    for (const Ref<ObjectController>& part : parts) {
        SwitchCarried(*part, true);
        MakeDebris(*part);
    }
    // What is left of the object becomes debris too, but only if it carried something. Spawned
    // pieces alone do not cause this.
    if (auto* collisions = FindAtRoot<ObjectCollisionsController>(); collisions && !parts.empty()) {
        collisions->ChangeIsDebrisState(true);
    }
}

void ReleasesPiecesOnDestroy::InstantiatePieces() {
    for (const SettingForInstantiate& setting : SettingsForInstantiate) {
        // The spawner is told not to register the piece, because Track below does so as an
        // ObjectPart.
        ObjectController* piece = setting.Spawn(*_objectSpawner, *this, false);
        if (!piece) {
            return;
        }
        // This only warns. Unless both sides have a scale controller, Spawn leaves the piece at
        // its LossyScale without the whole's multiplier, and the release goes on.
        if (!FindSibling<ObjectScaleController>() || !piece->FindSibling<ObjectScaleController>()) {
            Log::Warning("Gameobject {} havent sacle controller", piece->GetNode().Name());
        }
        Track(*piece);
        MakeDebris(*piece);
        PassCameraTo(*piece);
    }
}

void ReleasesPiecesOnDestroy::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    // A death that fails either test skips the base class's step as well as the release.
    if (Covers(_handledDeathType, deathData.Reason) && PassesFallGate(_minMaxFallVelocity, deathData)) {
        OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
        // Set before the release, because Scatter reads it for each piece.
        _isBlownUp = deathData.Reason == DamageType::Explosion;
        ReleasePieces();
    }
}

void ReleasesPiecesOnDestroy::Construct(Container& container) {
    container.Fill(_objectTracker, _objectSpawner);
}

void ReleasesPiecesOnDestroy::Start() {
    OnDestroyBaseEffect::Start();
    for (const Ref<ObjectController>& part : DestructibleParts) {
        if (part) {
            SwitchCarried(*part, false);
        }
    }
}

// Serves both ways: off at Start, on at the release. The flags are read each time, so clearing one
// in between would leave the colliders or interactables that Start switched off as they are.
void ReleasesPiecesOnDestroy::SwitchCarried(ObjectController& part, bool isOn) const {
    part.ChangeSelfEnabledState(isOn, disableChildPhysicsController);
    if (_disableChildCollision && part.ObjectsPhysicsController) {
        part.ObjectsPhysicsController->ChangeColliderEnabledState(isOn);
    }
    if (disableChildInteractableObjects) {
        // From the nodes, since the parts of a hidden piece have not joined their keeper.
        for (auto* interactable : part.GetNode().GetComponentsInChildren<InteractableObject>(Inactive::Include)) {
            interactable->SetIsEnabledState(isOn);
        }
    }
}

void ReleasesPiecesOnDestroy::Track(ObjectController& piece) const {
    const TrackedObjectData entry = _objectTracker->RegisterObject(ObjectType::ObjectPart, piece.GetNode());
    if (piece.RuntimeModel()) {
        // Announced, or a carried piece's cached record would keep the empty id, and rewinds would mix pieces up.
        piece.SetTrackedObjectId(entry.ObjectId);
    }
}

void ReleasesPiecesOnDestroy::MakeDebris(ObjectController& piece) {
    if (auto* collisions = piece.FindSibling<ObjectCollisionsController>()) {
        collisions->ChangeIsDebrisState(true);
    }
    PassHeatTo(piece);
    if (ScatterSpeed > 0) {
        Scatter(piece);
    }
}

void ReleasesPiecesOnDestroy::PassHeatTo(ObjectController& piece) {
    const auto* own = FindSibling<ObjectTemperatureController>();
    // Heat passes only when both objects have a temperature part. Otherwise the piece keeps its
    // own.
    if (auto* heat = piece.FindSibling<ObjectTemperatureController>(); heat && own) {
        heat->SetTemperature(own->Temperature());
        heat->SetBurningPercent(own->BurningPercent());
    }
}

void ReleasesPiecesOnDestroy::Scatter(const ObjectController& piece) {
    auto* body = piece.GetNode().GetComponent<Body>();
    if (!body) {
        return;
    }
    const auto* whole = GetNode().GetComponentInParent<Body>();
    // Outwards means from this part's node to the piece, so where the pieces are placed decides
    // which way they fly.
    const Vec2 outwards = Normalized(body->Position() - GetNode().Position());
    // The random part adds up to half a unit in any direction. Without it, a piece straight to the
    // right at a ScatterSpeed of 2 gets ((1, 0) + (0, 0.9)) * 2 = (2, 1.8).
    const Vec2 burst = (outwards + ScatterLift + Random::InsideUnitCircle() * 0.5f) * ScatterSpeed;
    // The factor covers the inherited velocity too: with a whole moving at (3, 0), that burst and
    // a BlastFactor of 2, the piece leaves at (10, 3.6). Without a body at the whole, only the
    // burst counts.
    body->SetVelocity(((whole ? whole->Velocity() : Vec2(0)) + burst) * (_isBlownUp ? BlastFactor : 1));
    // The blast factor does not touch the spin. A ScatterSpeed of 2 gives at most 480 degrees a
    // second, either way round.
    body->SetAngularVelocity(Random::Range(-ScatterSpin, ScatterSpin) * ScatterSpeed);
}

void ReleasesPiecesOnDestroy::PassCameraTo(ObjectController& piece) {
    // The first piece that has a follow target becomes the fallback, and later ones do not replace
    // it. A piece without one leaves the place open for the next.
    if (CameraFollowTarget* own = FollowTargetOf(*this); own && !own->Fallback) {
        own->Fallback = FollowTargetOf(piece);
    }
}

}  // namespace plonx
