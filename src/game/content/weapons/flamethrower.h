#pragma once

#include "game/content/weapons/weapon_shot.h"
#include "game/objects/components/savable_part.h"

namespace engine {
class ParticleSystem;
}

namespace plonx {

class ObjectCollisionTriggerController;

class FlamethrowerInitializationModel final
    : public Model<FlamethrowerInitializationModel, ISavableInitializationModel> {
public:
    /// The length scale of the flame zone while it burns, and while it is out.
    float maxRange = 1;
    float minRange = 0;
    /// How fast the zone's length scale changes, each second.
    float triggerScaleChangeSpeed = 1;
    /// In seconds: how long one request keeps the flame burning.
    float deactivateDelay = 0.1f;

    void Members(Archive& saved) override;
};

class FlamethrowerRuntimeModel final : public Model<FlamethrowerRuntimeModel, ISavableRuntimeModel> {
public:
    void Members(Archive& /*saved*/) override {}
};

/// Burns while shots are asked for, and for a moment after: the flame zone in front of the nozzle stretches out and
/// shrinks back when it goes out. Water at the nozzle puts it out, and keeps it out while it is there.
class Flamethrower final : public SavablePart<FlamethrowerInitializationModel, FlamethrowerRuntimeModel, Component>,
                           public IWeaponShot,
                           public ITeamWeapon {
public:
    /// The nozzle's trigger.
    Ref<ObjectCollisionTriggerController> _collisionTriggerController;
    /// The flame zone, whose x scale is its length.
    Ref<Node> _shotableZone;
    Ref<ParticleSystem> _flame;

    bool TryStartShot() override;
    /// The flame is the same for every team.
    void ChangeTeam(Team /*team*/) override {}

    bool IsBurning() const { return _isActivated; }
    int WaterCount() const { return _waterCount; }

private:
    void Awake() override;
    void Update() override;

    void ChangeActivatedState(bool state);
    void OnTriggerEntered(Collider& other);
    void OnTriggerExited(Collider& other);
    Routine PutOutLater(float delay);

    int _waterCount = 0;
    bool _isActivated = false;
    Routine _puttingOut;
};

}  // namespace plonx
