#pragma once

#include <vector>

#include "game/objects/destruction/on_destroy_base_effect.h"
#include "game/objects/destruction/setting_for_instantiate.h"

namespace plonx {

class ObjectTracker;

/// Turns a dying object into debris: frees the objects that it carried, and spawns others in its place.
class ReleasesPiecesOnDestroy final : public OnDestroyBaseEffect {
public:
    /// See `PassesFallGate`.
    Vec2 _minMaxFallVelocity;
    DamageType _handledDeathType = DeathData::EverythingReason;
    // What is held off on the carried objects. To hide one, author its node inactive.
    bool _disableChildCollision = true;
    bool disableChildPhysicsController = true;
    bool disableChildInteractableObjects = false;
    /// The objects that it still carries.
    std::vector<Ref<ObjectController>> DestructibleParts;
    std::vector<SettingForInstantiate> SettingsForInstantiate;
    /// Above 0, pieces keep the object's velocity and fly apart at about this speed. At 0 they start at rest.
    float ScatterSpeed = 0;
    /// Multiplies both after a death by an explosion, which has pushed only the whole.
    float BlastFactor = 1;

    void AddPart(ObjectController& objectController);

    /// Both of the following, without a death.
    void ReleasePieces();
    void ReleaseInternalPieces();
    /// It ends at the first piece that cannot be spawned.
    void InstantiatePieces();

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;

private:
    void Construct(Container& container) override;
    void Start() override;

    void SwitchCarried(ObjectController& part, bool isOn) const;
    void Track(ObjectController& piece) const;
    void MakeDebris(ObjectController& piece);
    void PassHeatTo(ObjectController& piece);
    void Scatter(const ObjectController& piece);
    void PassCameraTo(ObjectController& piece);

    ObjectTracker* _objectTracker = nullptr;
    ObjectsSpawner* _objectSpawner = nullptr;
    bool _isBlownUp = false;
};

}  // namespace plonx
