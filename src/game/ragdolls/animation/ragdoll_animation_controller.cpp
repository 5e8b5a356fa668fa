/*
 * Drives a ragdoll's animator and keeps the choice of animation in models that can be saved and
 * restored. ApplyModels turns saved ids back into animation containers, then either resumes the
 * saved pose or plays the current animation. PlayAnimation selects the container in the animator
 * and the hip controller, and records it in the runtime model. The enabled controllers also share
 * a per-run list, through which one of them logs the animator states of all when the diagnostic
 * key is pressed.
 */
#include "game/ragdolls/animation/ragdoll_animation_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "game/ragdolls/animation/ragdoll_animation_parameters.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {
namespace {

/// The controllers that are on, in the order in which they came on, and the one of them that reads the diagnostic
/// key for all: the others' updates are idle.
struct AnimationDiagnostics {
    std::vector<Ref<RagdollAnimationController>> Controllers;
    Ref<RagdollAnimationController> Watcher;
};

const SavedType<RagdollAnimationControllerInitModel> InitModelType(
    "Kestrin.PLONX.Game.Ragdolls.RagdollAnimationControllerInitModel");
const SavedType<RagdollAnimationControllerRuntimeModel> RuntimeModelType(
    "Kestrin.PLONX.Game.Ragdolls.RagdollAnimationControllerRuntimeModel");

}  // namespace

// A container that is already set is kept. Otherwise the saved id is looked up, and an id that the
// library does not know falls back to the default clip.
void SavableAnimationContainerReference::RestoreReferences(const RagdollAnimationLibrary& library) {
    if (!animationContainer) {
        animationContainer = library.GetAnimationContainerFromId(_animationId);
    }
    if (!animationContainer) {
        animationContainer = library.DefaultClip;
    }
}

void SavableAnimationContainerReference::Members(Archive& saved) {
    saved("_animationId", _animationId);
}

void SavableAnimationContainerReference::BeforeWrite() {
    // Only the id is saved, so it is refreshed from the container here. Without a container the id
    // read earlier stays as it was.
    if (animationContainer) {
        _animationId = animationContainer->UniqueId;
    }
}

void RagdollAnimationControllerInitModel::Members(Archive& saved) {
    saved("idleAnimationReference", idleAnimationReference);
}

RagdollAnimationControllerRuntimeModel::RagdollAnimationControllerRuntimeModel(
    const RagdollAnimationControllerRuntimeModel& other)
    : Model(other),
      currentAnimationReference(other.currentAnimationReference),
      cachedStateHash(other.cachedStateHash),
      cachedStateTime(other.cachedStateTime),
      _animator(other._animator) {
    // A detached copy must not follow the live animator. It first takes over the animator's
    // present state and time, then lets go of it, so a later BeforeWrite cannot replace those
    // values. Other copies go on sharing the animator.
    if (DetachedCopies::AreMade()) {
        BeforeWrite();
        _animator = nullptr;
    }
}

void RagdollAnimationControllerRuntimeModel::RestoreReferences(Animator& animator,
                                                               const RagdollAnimationLibrary& library) {
    _animator = animator;
    // A model without a current animation stays without one here; ApplyModels then lends it the
    // idle reference.
    if (currentAnimationReference) {
        currentAnimationReference->RestoreReferences(library);
    }
}

void RagdollAnimationControllerRuntimeModel::Members(Archive& saved) {
    saved("currentAnimationReference", currentAnimationReference);
    saved("cachedStateHash", cachedStateHash);
    saved("cachedStateTime", cachedStateTime);
}

void RagdollAnimationControllerRuntimeModel::BeforeWrite() {
    if (_animator) {
        // During a transition this takes the state being entered, not the one being left, so a
        // restored ragdoll resumes where it was heading. With no next state it is the current one.
        const AnimationProgress progress = _animator->NextState().value_or(_animator->CurrentState());
        cachedStateHash = progress.State.Hash;
        cachedStateTime = progress.NormalizedTime;
    }
}

void RagdollAnimationController::Validate() {
    FillFromNode(animator);
    LinkAbove(GetNode(), equipmentController);
    // Has to follow the link above, since the search for the hip controller starts at the
    // equipment controller's node.
    LinkBelow(equipmentController->GetNode(), hipController);
}

void RagdollAnimationController::Awake() {
    SavablePart::Awake();
    equipmentController->OnWeaponEquipmentStateChangedEvent.Subscribe(this, [this] { OnWeaponsChanged(); });
}

void RagdollAnimationController::OnEnable() {
    AnimationDiagnostics& diagnostics = PerRun<AnimationDiagnostics>();
    diagnostics.Controllers.emplace_back(*this);
    // Read before this controller may take the post. If A comes on and then B, A finds no watcher,
    // becomes it and keeps its update, while B finds A and goes idle.
    const bool isWatched = static_cast<bool>(diagnostics.Watcher);
    if (!isWatched) {
        diagnostics.Watcher = *this;
    }
    SetHookIdle(UpdateHook, isWatched);
}

void RagdollAnimationController::OnDisable() {
    AnimationDiagnostics& diagnostics = PerRun<AnimationDiagnostics>();
    // Clears out references to destroyed controllers along with this one, so the front of the list
    // can serve as the next watcher.
    std::erase_if(diagnostics.Controllers, [this](const Ref<RagdollAnimationController>& controller) {
        return !controller || controller.Get() == this;
    });
    if (diagnostics.Watcher.Get() != this) {
        return;
    }
    diagnostics.Watcher = {};
    if (!diagnostics.Controllers.empty()) {
        diagnostics.Watcher = diagnostics.Controllers.front();
        // The successor's update was idle until now and has to be woken, or the key would no
        // longer be read.
        diagnostics.Watcher->SetHookIdle(UpdateHook, false);
    }
}

void RagdollAnimationController::Update() {
    if (!Input::WasKeyPressed(Key::J)) {
        return;
    }
    for (const Ref<RagdollAnimationController>& controller : PerRun<AnimationDiagnostics>().Controllers) {
        if (controller) {
            controller->LogTransition();
        }
    }
}

void RagdollAnimationController::LogTransition() const {
    // Without a next state, the hash printed is that of a default AnimationProgress.
    Log::Error("transition : {} current: {} next: {}", animator->IsInTransition(), animator->CurrentState().State.Hash,
               animator->NextState().value_or(AnimationProgress()).State.Hash);
}

void RagdollAnimationController::ApplyModels() {
    // The idle reference is restored first, because the runtime model may borrow it below and
    // needs its container by then.
    CurrentInitializationModel()->RestoreAnimationsReferences(*animationLibrary);
    RuntimeModel()->RestoreReferences(*animator, *animationLibrary);
    // True when the model came without a current animation. Idle and current then count as one
    // reference, and PlayAnimation keeps the two equal.
    _sharesIdleReference = !RuntimeModel()->currentAnimationReference;
    if (_sharesIdleReference) {
        RuntimeModel()->currentAnimationReference = CurrentInitializationModel()->idleAnimationReference;
    }
    if (!ResumeSavedPose()) {
        PlayAnimation(CurrentAnimationContainer());
    }
}

bool RagdollAnimationController::ResumeSavedPose() {
    // The time is used up, or every rewind snapshot of this model would jump back to the moment of the save.
    const float time = std::exchange(RuntimeModel()->cachedStateTime, -1);
    // A negative time means that there is no pose to resume. A saved 0.4 is tried once and leaves
    // -1 behind, so the next call returns false unless BeforeWrite has stored a new time. A failed
    // jump also returns false, and the caller plays the animation from its trigger instead.
    if (time < 0 || !animator->JumpTo({AnimationName(RuntimeModel()->cachedStateHash), time})) {
        return false;
    }
    // Sets the id and the hip settings without the change trigger, which would ask the animator to
    // leave the pose just restored.
    Select(CurrentAnimationContainer());
    return true;
}

RagdollAnimationPtr RagdollAnimationController::CurrentAnimationContainer() const {
    // Null before there is a runtime model. With one, the reference must be set, as value() throws
    // on an empty one; ApplyModels sees to that before it asks.
    return RuntimeModel() ? RuntimeModel()->currentAnimationReference.value().animationContainer : nullptr;
}

void RagdollAnimationController::PlayAnimation(RagdollAnimationPtr container) {
    if (!container) {
        return;
    }
    Select(container);
    animator->SetTrigger(ragdoll_parameters::ChangeAnimation);
    if (RuntimeModel()) {
        // The braces evaluate from left to right, so the id is read before the container is moved
        // away. Swapping the two would read through an emptied pointer.
        RuntimeModel()->currentAnimationReference =
            SavableAnimationContainerReference{container->UniqueId, std::move(container)};
    }
    if (_sharesIdleReference) {
        // Writes the choice through to the initialization model, so the idle animation changes
        // along with the current one.
        CurrentInitializationModel()->idleAnimationReference = *RuntimeModel()->currentAnimationReference;
    }
}

void RagdollAnimationController::Select(const RagdollAnimationPtr& container) {
    animator->SetInt(ragdoll_parameters::CurrentAnimationId, container->UniqueId);
    // The settings live inside the container, so the container is handed over together with their
    // address.
    hipController->currentAnimationSettings = {container, &container->AnimationSettings};
}

void RagdollAnimationController::OnWeaponsChanged() {
    _hasWeapon = std::ranges::any_of(RagdollBalancerController::HandBones,
                                     [this](BoneType hand) { return equipmentController->HoldsWeaponOn(hand); });
    // The flag is set before the trigger, so that the animator chooses its state with the new
    // value. One armed hand is enough to set it.
    animator->SetBool(ragdoll_parameters::HasWeapon, _hasWeapon);
    animator->SetTrigger(ragdoll_parameters::ChangeAnimation);
}

float RagdollAnimationController::Speed() const {
    return animator->Speed;
}

void RagdollAnimationController::SetSpeed(float speed) const {
    animator->Speed = speed;
}

// Burning and driving are conditions that last, so they are flags that hold until the caller sets
// them back.
void RagdollAnimationController::SetIsBurning(bool state) const {
    animator->SetBool(ragdoll_parameters::IsBurning, state);
}

void RagdollAnimationController::SetIsDriving(bool state) const {
    animator->SetBool(ragdoll_parameters::IsDriving, state);
}

// Reloading and recoil are single events, so they are triggers and need no call to end them.
void RagdollAnimationController::SetReloadTrigger() const {
    animator->SetTrigger(ragdoll_parameters::ReloadWeapon);
}

void RagdollAnimationController::SetWeaponRecoilTrigger() const {
    animator->SetTrigger(ragdoll_parameters::WeaponRecoil);
}

}  // namespace plonx
