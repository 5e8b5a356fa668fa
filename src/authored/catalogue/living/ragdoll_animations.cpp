/*
 * Turns one table of activities into two things: a library of movement settings looked up by id,
 * and an animation machine in which each activity has one state with empty hands and one with a
 * weapon. An activity starts through the ChangeAnimation condition. Burning, driving, recoil and
 * reload are four further states that interrupt it and then hand over to whichever activity the
 * parameters select. Library and machine both read the same table, so an entry added there reaches
 * both.
 */
#include "authored/catalogue/living/ragdoll_animations.h"

#include <string>

#include "authored/catalogue/living/ragdoll_movements.h"
#include "game/ragdolls/animation/ragdoll_animation_parameters.h"

namespace plonx {
namespace {

using namespace ragdoll_parameters;
using When = AnimationCondition;

struct Activity {
    RagdollAnimationId Id;
    /// Saves hold its hash.
    const char* StateName;
    // A function rather than a finished movement, since AddActivity calls it anew for each of the
    // two states.
    puppet::Movement (*Movement)();
    RagdollAnimationSettings Settings;
    /// Whether the legs are at rest, so that nobody sees them stop for a recoil or a reload.
    bool IsStill = false;
};

std::vector<Activity> Activities() {
    using enum RagdollAnimationId;
    // Eleven entries give 22 states, and the four interruptions bring the machine to 26. A new
    // entry needs an id of its own, because the library lookup and the state conditions both
    // select by that number.
    return {
        {Idle, "Idle", movements::Idle, {}, true},
        {Walk, "Walk", movements::Walk, {.movementDirection = {1, 0}, .movementForce = 0.55f}},
        {Crouch, "Crouch", movements::Crouch, {.additionalYPositionMultiplier = 0.72f}, true},
        {Sit, "Sit", movements::Sit, {.additionalYPositionMultiplier = 0.24f}, true},
        {Lie, "Lie", movements::Lie, {.additionalYPositionMultiplier = 0.2f}, true},
        {Dance, "Dance", movements::Dance, {.additionalYPositionMultiplier = 0.96f}},
        {Wave, "Wave", movements::Wave, {}, true},
        {Eat, "Eat", movements::Eat, {}, true},
        {CrouchWalk,
         "CrouchWalk",
         movements::CrouchWalk,
         {.additionalYPositionMultiplier = 0.72f, .movementDirection = {1, 0}, .movementForce = 0.3f}},
        // Whoever jumps points it first; the speed of the leap is 30 times the force.
        {Jump, "Jump", movements::Jump, {.movementDirection = {0, 1}, .movementForce = 0.2f}},
        {Writhe, "Writhe", movements::Writhe, {.additionalYPositionMultiplier = 0.6f}},
    };
}

constexpr AnimationName Burning = "Burning";
constexpr AnimationName Driving = "Driving";
constexpr AnimationName Recoil = "Recoil";
constexpr AnimationName Reload = "Reload";

constexpr float ActivityBlend = 0.3f;
// A fifth of HandlingBlend, since a slow blend would swallow most of a movement as brief as the
// recoil.
constexpr float RecoilBlend = 0.03f;
constexpr float HandlingBlend = 0.15f;

class MachineDraft {
public:
    void AddActivity(const Activity& activity, bool isArmed) {
        // Walk gives "Walk" and "WalkWithWeapon". The suffix is as much a part of the state's name
        // as StateName is, so it has to stay as stable.
        const AnimationName state(std::string(activity.StateName) + (isArmed ? "WithWeapon" : ""));
        _states.push_back(
            {state, isArmed ? puppet::ArmedClip(activity.Movement()) : puppet::FreeClip(activity.Movement())});

        // At most one state meets these four conditions at a time: with id 1 and a weapon, only
        // WalkWithWeapon does. While the figure burns or drives none does, which keeps activities
        // from cutting in.
        std::vector<When> isChosen{When::Is(CurrentAnimationId, static_cast<int>(activity.Id)),
                                   When::Is(HasWeapon, isArmed), When::Off(IsBurning), When::Off(IsDriving)};
        for (const AnimationName interruption : {Burning, Driving, Recoil, Reload}) {
            // Recoil and Reload have an end to wait for, the aiming pose. Burning and Driving last
            // as long as their parameter does.
            const bool playsOut = interruption == Recoil || interruption == Reload;
            _transitions.push_back({interruption, state, isChosen, playsOut, HandlingBlend});
        }
        // Added only after the loop, so that the four ways back above do not ask for a new
        // request: the activity was chosen before the interruption.
        isChosen.insert(isChosen.begin(), When::On(ChangeAnimation));
        _transitions.push_back({.To = state, .When = isChosen, .BlendTime = ActivityBlend});

        if (isArmed && activity.IsStill) {
            AllowWeaponHandling(state);
        }
    }

    void AddInterruptions() {
        _states.push_back({Burning, puppet::FreeClip(movements::Burn())});
        _states.push_back({Driving, puppet::FreeClip(movements::Drive())});
        _states.push_back({Recoil, puppet::WeaponHandlingClip(movements::Recoil())});
        _states.push_back({Reload, puppet::WeaponHandlingClip(movements::Reload())});
        _transitions.push_back({.To = Burning, .When = {When::On(IsBurning)}});
        // With both parameters on, burning wins, as its own transition ignores IsDriving. Once the
        // fire is out, a figure that still drives goes to Driving and not to an activity.
        _transitions.push_back({.To = Driving, .When = {When::On(IsDriving), When::Off(IsBurning)}});
        // Another shot can restart the recoil, and a reload can cut it short. Reload gets no such
        // transitions.
        AllowWeaponHandling(Recoil);
    }

    AnimationMachinePtr Finish() { return MakeAnimationMachine(std::move(_states), std::move(_transitions)); }

private:
    void AllowWeaponHandling(AnimationName from) {
        _transitions.push_back(
            {.From = from, .To = Reload, .When = {When::On(ReloadWeapon)}, .BlendTime = HandlingBlend});
        _transitions.push_back(
            {.From = from, .To = Recoil, .When = {When::On(WeaponRecoil)}, .BlendTime = RecoilBlend});
    }

    std::vector<AnimationState> _states;
    std::vector<AnimationTransition> _transitions;
};

AnimationMachinePtr BuildMachine() {
    MachineDraft draft;
    for (const Activity& activity : Activities()) {
        draft.AddActivity(activity, false);
        draft.AddActivity(activity, true);
    }
    draft.AddInterruptions();
    return draft.Finish();
}

std::shared_ptr<const RagdollAnimationLibrary> BuildLibrary() {
    auto library = std::make_shared<RagdollAnimationLibrary>();
    for (const Activity& activity : Activities()) {
        const RagdollAnimationContainer container{static_cast<int>(activity.Id), activity.Settings};
        library->RagdollAnimationContainers.push_back(std::make_shared<RagdollAnimationContainer>(container));
    }
    // Searches the containers pushed above, so it has to follow the loop.
    library->DefaultClip = library->GetAnimationContainerFromId(static_cast<int>(RagdollAnimationId::Idle));
    return library;
}

}  // namespace

RagdollAnimationPtr RagdollAnimation(RagdollAnimationId id) {
    return RagdollAnimations()->GetAnimationContainerFromId(static_cast<int>(id));
}

std::shared_ptr<const RagdollAnimationLibrary> RagdollAnimations() {
    return Once([] { return BuildLibrary(); });
}

AnimationMachinePtr RagdollAnimationMachine() {
    return Once([] { return BuildMachine(); });
}

}  // namespace plonx
