#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The hashed name of a state or a parameter. Saves hold these hashes, so the function (32-bit FNV-1a) must never
/// change.
struct AnimationName {
    std::int32_t Hash = 0;

    constexpr AnimationName() = default;
    constexpr explicit AnimationName(std::int32_t hash) : Hash(hash) {}
    constexpr AnimationName(const char* name) : AnimationName(std::string_view(name)) {}
    constexpr AnimationName(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        }
        Hash = static_cast<std::int32_t>(hash);
    }

    bool operator==(const AnimationName&) const = default;
};

/// Holds while a parameter has a value. A parameter that was never set is 0, or false.
struct AnimationCondition {
    AnimationName Parameter;
    float Value = 1;

    /// The bool is true, or the trigger has just been fired.
    static constexpr AnimationCondition On(AnimationName parameter) { return {parameter, 1}; }
    static constexpr AnimationCondition Off(AnimationName parameter) { return {parameter, 0}; }
    static constexpr AnimationCondition Is(AnimationName parameter, int value) {
        return {parameter, static_cast<float>(value)};
    }
};

struct AnimationState {
    AnimationName Name;
    /// A state without a clip moves nothing.
    AnimationClipPtr Clip;
    /// A float parameter that multiplies the clip's speed.
    std::optional<AnimationName> SpeedParameter;
};

/// A way into a state, taken when all of its conditions hold.
struct AnimationTransition {
    /// Nothing means from any other state. Only a transition that names its own target here restarts a state.
    std::optional<AnimationName> From;
    AnimationName To;
    std::vector<AnimationCondition> When;
    /// Waits until the state has played its clip through once.
    bool WaitsForEnd = false;
    /// The seconds over which the pose blends into the new clip.
    float BlendTime = 0.2f;
};

/// The states of an `Animator` and the ways between them. It never changes, and many animators share it.
class AnimationMachine {
public:
    /// A transition with its target looked up.
    struct Exit {
        const AnimationTransition* Transition = nullptr;
        std::size_t Target = 0;
    };

    /// It starts in the first state, and tries transitions in the order given. Throws `std::invalid_argument` when
    /// there is no state, two share a name, a clip has no length, or a transition names a state that is not there.
    AnimationMachine(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions);
    AnimationMachine(const AnimationMachine&) = delete;
    AnimationMachine& operator=(const AnimationMachine&) = delete;

    const AnimationState& State(std::size_t index) const { return _states[index]; }
    std::optional<std::size_t> FindState(AnimationName name) const;
    std::span<const Exit> ExitsOf(std::size_t state) const { return _exits[state]; }

    /// Everything that any clip keys, once each.
    std::span<const AnimationChannel> Channels() const { return _channels; }
    /// For each track of the state's clip, its place in `Channels`.
    std::span<const std::size_t> ChannelsOf(std::size_t state) const { return _trackChannels[state]; }
    /// For each track of the state's clip, the value that it gives at every time, if it gives only one.
    std::span<const std::optional<float>> StillValuesOf(std::size_t state) const { return _stillValues[state]; }

private:
    std::size_t RequireState(AnimationName name) const;
    void IndexTracks(std::size_t state);
    void AddExits(const AnimationTransition& transition);

    std::vector<AnimationState> _states;
    std::vector<AnimationTransition> _transitions;
    std::vector<AnimationChannel> _channels;
    std::vector<std::vector<std::size_t>> _trackChannels;
    std::vector<std::vector<std::optional<float>>> _stillValues;
    std::vector<std::vector<Exit>> _exits;
};

using AnimationMachinePtr = std::shared_ptr<const AnimationMachine>;

/// A machine of its states and transitions, ready to be shared.
AnimationMachinePtr MakeAnimationMachine(std::vector<AnimationState> states,
                                         std::vector<AnimationTransition> transitions = {});

}  // namespace engine
