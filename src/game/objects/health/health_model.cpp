/*
 * Changes hit points and tells listeners what happened. Damage, healing and destruction all pass
 * through `ChangeValue`, which keeps the limits and fires the change event, while `ForceDestroy`
 * is what turns reaching zero into death.
 */
#include "game/objects/health/health_model.h"

namespace plonx {
namespace {

const SavedType<HealthModel> HealthModelType("Kestrin.PLONX.Game.Ragdolls.HealthModel");
const SavedType<HealthInitializationModel> HealthInitializationModelType(
    "Core.ForRefactoring.ScriptableObjects.HealthData.HealthInitializationModel");

}  // namespace

void HealthModel::ChangeValue(float amount) {
    const float old = CurrentHp;
    CurrentHp = Clamp(old + amount, 0, StartHp);
    if (CurrentHp > 0) {
        IsDead = false;
    }
    // Fires even when clamping left the value as it was, and reports the amount asked for: healing
    // 50 at 80 of 100 sends 100, 80 and 50.
    OnChangedValueEvent.Fire(CurrentHp, old, amount);
}

bool HealthModel::Damage(float amount, DamageType damageType) {
    if (IsDead) {
        return false;
    }
    // A hit equal to what is left kills: at 30, a hit of 30 is fatal and one of 29 leaves 1.
    // `OnDamagedEvent` does not fire for the fatal hit.
    if (amount >= CurrentHp) {
        ForceDestroy({.Reason = damageType});
        return true;
    }
    ChangeValue(-amount);
    OnDamagedEvent.Fire(amount);
    return false;
}

void HealthModel::ForceDestroy(const DeathData& deathData) {
    if (IsDead) {
        return;
    }
    ChangeValue(-CurrentHp);
    // Raised before the event, so that a listener that strikes again finds the object dead and the
    // death is not announced twice.
    IsDead = true;
    OnDestroyedEvent.Fire(deathData);
}

void HealthModel::Regenerate(float amount) {
    ChangeValue(amount);
    OnRegeneratedEvent.Fire(amount);
}

bool HealthModel::operator==(const HealthModel& other) const {
    return StartHp == other.StartHp && CurrentHp == other.CurrentHp && IsDead == other.IsDead &&
           IsDestructible == other.IsDestructible;
}

void HealthModel::Members(Archive& saved) {
    saved("StartHp", StartHp);
    saved("CurrentHp", CurrentHp);
    saved("IsDead", IsDead);
    saved("IsDestructible", IsDestructible);
}

void HealthInitializationModel::Members(Archive& saved) {
    saved("IsDestructible", IsDestructible);
    saved("InitialHealth", InitialHealth);
    saved("CollisionMinVelocityToInstantlyDestroyObject", CollisionMinVelocityToInstantlyDestroyObject);
    saved("CollisionMinVelocityToDamageObject", CollisionMinVelocityToDamageObject);
    saved("CollisionVelocityDamageMult", CollisionVelocityDamageMult);
    saved("MinimumRequiredDamage", MinimumRequiredDamage);
}

}  // namespace plonx
