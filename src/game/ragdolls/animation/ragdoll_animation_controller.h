#pragma once

#include <memory>
#include <optional>

#include "game/objects/components/savable_part.h"
#include "game/ragdolls/animation/ragdoll_animation_library.h"

namespace engine {
class Animator;
}

namespace plonx {

class RagdollEquipmentController;
class RagdollHipController;

/// An animation, saved as its id.
struct SavableAnimationContainerReference {
    int _animationId = -1;
    RagdollAnimationPtr animationContainer;

    /// Looks the id up, unless the animation is known already. One that the library lacks becomes its default.
    void RestoreReferences(const RagdollAnimationLibrary& library);

    /// The animation by identity.
    bool operator==(const SavableAnimationContainerReference&) const = default;
    void Members(Archive& saved);
    void BeforeWrite();
};

class RagdollAnimationControllerInitModel final
    : public Model<RagdollAnimationControllerInitModel, ISavableInitializationModel> {
public:
    /// What a fresh ragdoll plays.
    SavableAnimationContainerReference idleAnimationReference;

    void RestoreAnimationsReferences(const RagdollAnimationLibrary& library) {
        idleAnimationReference.RestoreReferences(library);
    }
    bool operator==(const RagdollAnimationControllerInitModel&) const = default;
    void Members(Archive& saved) override;
};

class RagdollAnimationControllerRuntimeModel final
    : public Model<RagdollAnimationControllerRuntimeModel, ISavableRuntimeModel> {
public:
    std::optional<SavableAnimationContainerReference> currentAnimationReference;
    /// The state machine's state and normalized time when the model was written; -1 in a model that never was.
    int cachedStateHash = -1;
    float cachedStateTime = -1;

    RagdollAnimationControllerRuntimeModel() = default;
    /// A detached copy takes the animator's state down at once.
    RagdollAnimationControllerRuntimeModel(const RagdollAnimationControllerRuntimeModel& other);
    RagdollAnimationControllerRuntimeModel& operator=(const RagdollAnimationControllerRuntimeModel&) = default;

    /// The animator by identity, as a copy keeps it.
    bool operator==(const RagdollAnimationControllerRuntimeModel&) const = default;

    void RestoreReferences(Animator& animator, const RagdollAnimationLibrary& library);
    void Members(Archive& saved) override;
    void BeforeWrite() override;

private:
    Ref<Animator> _animator;
};

/// Chooses what a ragdoll's hidden puppet plays, and sits on that puppet's root. The balancer makes the bones follow.
class RagdollAnimationController final
    : public SavablePart<RagdollAnimationControllerInitModel, RagdollAnimationControllerRuntimeModel> {
public:
    Ref<Animator> animator;
    std::shared_ptr<const RagdollAnimationLibrary> animationLibrary;
    Ref<RagdollEquipmentController> equipmentController;
    Ref<RagdollHipController> hipController;

    void Validate() override;

    /// Null before the first `Initialize`.
    RagdollAnimationPtr CurrentAnimationContainer() const;
    /// Null does nothing. An animation that is playing already goes on.
    void PlayAnimation(RagdollAnimationPtr container);

    /// Whether either hand holds a weapon.
    bool HasWeapon() const { return _hasWeapon; }
    float Speed() const;
    void SetSpeed(float speed) const;

    void SetIsBurning(bool state) const;
    void SetIsDriving(bool state) const;
    void SetReloadTrigger() const;
    void SetWeaponRecoilTrigger() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Only one of the controllers that are on reads the diagnostic key, and tells the state of all of them.
    void Update() override;
    void ApplyModels() override;

    void LogTransition() const;
    void Select(const RagdollAnimationPtr& container);
    bool ResumeSavedPose();
    void OnWeaponsChanged();

    bool _hasWeapon = false;
    /// A ragdoll that began with its idle animation keeps the two as one: what it is told to play becomes its idle.
    bool _sharesIdleReference = false;
};

}  // namespace plonx
