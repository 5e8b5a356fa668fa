/*
 * Decides which hits and collisions reach the health model, and passes the model's death on as
 * OnHealthEnded. Hits are weighed by vulnerability and must reach a minimum, while collisions are
 * judged by speed and either kill outright or turn into damage. Both go through CanBeHurt, which
 * ForceDestroy bypasses. ApplyModels subscribes to the model's death and ReleaseModels undoes it,
 * so the two must stay paired.
 */
#include "game/objects/health/abstract_health_controller.h"

#include <limits>

#include "game/objects/object_controller.h"

namespace plonx {

bool AbstractHealthController::IsDestructible() const {
    return RuntimeModel() && RuntimeModel()->IsDestructible;
}

void AbstractHealthController::ChangeIsDestructibleState(bool state) {
    RuntimeModel()->ChangeIsDestructibleState(state);
}

void AbstractHealthController::Heal() {
    RuntimeModel()->Regenerate(RuntimeModel()->StartHp);
    OnHealthRestored.Fire();
}

void AbstractHealthController::Damage(Vec2 damagePoint, float damage, DamageType damageType, bool damageInactive,
                                      Vec2 /*pushDirection*/) {
    if (!CanBeHurt(damageInactive)) {
        return;
    }
    if (VulnerabilitiesContainer) {
        damage *= VulnerabilitiesContainer->Model.GetVulnerability(damageType);
    }
    // The minimum is compared after the vulnerability: a hit of 10 at a vulnerability of 0.5
    // counts as 5, and is dropped whole if the minimum is 6.
    if (damage >= CurrentInitializationModel()->MinimumRequiredDamage) {
        RuntimeModel()->Damage(damage, damageType);
        OnDamaged.Fire(damagePoint, damage);
    }
}

void AbstractHealthController::ApplyDamageFromCollision(const Collision& collision, DamageType damageType,
                                                        bool damageInactive) {
    const float speed = Length(collision.RelativeVelocity);
    const HealthInitializationModel* limits = CurrentInitializationModel().get();
    // The limits are checked for null first, because CanBeHurt reads the same model unchecked.
    if (!limits || speed < limits->CollisionMinVelocityToDamageObject || !CanBeHurt(damageInactive)) {
        return;
    }
    // With a minimum speed of 5, a deadly speed of 20 and a multiplier of 2, a speed of 4 does
    // nothing, 10 gives a damage of 20, and 20 kills at once.
    if (speed >= limits->CollisionMinVelocityToInstantlyDestroyObject) {
        ForceDestroy({damageType, collision});
    } else {
        // Named with its class, so that a derived class's override of Damage is not called for
        // collisions.
        AbstractHealthController::Damage(collision.Point, speed * limits->CollisionVelocityDamageMult, damageType,
                                         false, {});
    }
}

void AbstractHealthController::ForceDestroy(const DeathData& deathData) {
    RuntimeModel()->ForceDestroy(deathData);
}

bool AbstractHealthController::CanBeHurt(bool damageInactive) {
    // Both the runtime model and the initial data must allow damage. The damageInactive flag
    // waives only the test for a disabled object, not this one.
    if (!IsDestructible() || !CurrentInitializationModel()->IsDestructible) {
        return false;
    }
    const auto* object = FindSibling<ObjectController>();
    return damageInactive || !object || object->Enabled();
}

bool AbstractHealthController::IsMortal() {
    const auto* root = FindAtRoot<ObjectController>();
    return FindAtRoot<IDestroyable>() || (root && root->IsRagdoll());
}

void AbstractHealthController::ReleaseModels() {
    RuntimeModel()->OnDestroyedEvent.Unsubscribe(this);
}

std::shared_ptr<HealthModel> AbstractHealthController::CreateRuntimeModel() {
    // An object whose death nothing would handle gets the largest finite float as its health
    // instead of the authored value.
    return std::make_shared<HealthModel>(IsMortal() ? CurrentInitializationModel()->InitialHealth
                                                    : std::numeric_limits<float>::max());
}

void AbstractHealthController::ApplyModels() {
    RuntimeModel()->OnDestroyedEvent.Subscribe(this, [this](const DeathData& data) { OnHealthEnded.Fire(data); });
    // Restored fires even for a dead model, and before the end is reported, so that a listener to
    // both finishes in the dead state. The death data is then a default one, as no cause is at
    // hand.
    OnHealthRestored.Fire();
    if (IsDead()) {
        OnHealthEnded.Fire({});
    }
}

}  // namespace plonx
