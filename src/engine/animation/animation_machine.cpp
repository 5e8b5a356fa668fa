/*
 * Checks a set of states and transitions once and turns them into tables of indices, so that an
 * animator can follow a transition or write a pose without searching by name. The constructor
 * gathers the tracks of every state into one shared list of channels, then hands each transition
 * to the states that it can leave. The exits point into the machine's own list of transitions, so
 * that list must not change once they are built.
 */
#include "engine/animation/animation_machine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// The value of a curve whose keys all hold the same one, which every blend of them gives back to the bit: unless it
/// is not finite, or minus zero, of which a blend gives plus zero.
std::optional<float> StillValueOf(const Curve& curve) {
    const std::vector<Curve::Key>& keys = curve.Keys();
    if (keys.empty()) {
        return 0.0f;
    }
    const float value = keys.front().Value;
    const auto isSame = [value](const Curve::Key& key) {
        // Compares bits, because `==` would take plus zero and minus zero for the same value.
        return std::bit_cast<std::uint32_t>(key.Value) == std::bit_cast<std::uint32_t>(value);
    };
    if (!std::isfinite(value) || (std::signbit(value) && value == 0) || !std::ranges::all_of(keys, isSame)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

AnimationMachine::AnimationMachine(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions)
    : _states(std::move(states)),
      _transitions(std::move(transitions)),
      _trackChannels(_states.size()),
      _stillValues(_states.size()),
      _exits(_states.size()) {
    if (_states.empty()) {
        throw std::invalid_argument("An animation machine needs a state");
    }
    for (std::size_t state = 0; state < _states.size(); ++state) {
        // The search gives the first match, so with the names A, B, A the state 2 finds 0 and is
        // refused.
        if (FindState(_states[state].Name) != state) {
            throw std::invalid_argument("Two animation states share a name");
        }
        IndexTracks(state);
    }
    for (const AnimationTransition& transition : _transitions) {
        AddExits(transition);
    }
}

std::optional<std::size_t> AnimationMachine::FindState(AnimationName name) const {
    const auto found = std::ranges::find(_states, name, &AnimationState::Name);
    if (found == _states.end()) {
        return std::nullopt;
    }
    return found - _states.begin();
}

std::size_t AnimationMachine::RequireState(AnimationName name) const {
    const auto state = FindState(name);
    if (!state) {
        throw std::invalid_argument("An animation transition names a state that is not there");
    }
    return *state;
}

void AnimationMachine::IndexTracks(std::size_t state) {
    const AnimationClipPtr& clip = _states[state].Clip;
    if (!clip) {
        return;
    }
    // Written as a negation so that a NaN length is refused too.
    if (!(clip->Length > 0)) {
        throw std::invalid_argument("An animation clip has no length");
    }
    for (const AnimationTrack& track : clip->Tracks) {
        // For a channel not met before, this is the size of the list, which is also the place
        // where it is then added.
        const std::size_t channel = std::ranges::find(_channels, track.Channel) - _channels.begin();
        if (channel == _channels.size()) {
            _channels.push_back(track.Channel);
        }
        _trackChannels[state].push_back(channel);
        _stillValues[state].push_back(StillValueOf(track.Values));
    }
}

void AnimationMachine::AddExits(const AnimationTransition& transition) {
    const Exit exit{&transition, RequireState(transition.To)};
    if (transition.From) {
        _exits[RequireState(*transition.From)].push_back(exit);
        return;
    }
    for (std::size_t state = 0; state < _states.size(); ++state) {
        // Without this, a transition from any state would restart its own target for as long as
        // its conditions held.
        if (state != exit.Target) {
            _exits[state].push_back(exit);
        }
    }
}

AnimationMachinePtr MakeAnimationMachine(std::vector<AnimationState> states,
                                         std::vector<AnimationTransition> transitions) {
    return std::make_shared<const AnimationMachine>(std::move(states), std::move(transitions));
}

}  // namespace engine
