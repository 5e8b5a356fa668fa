/*
 * Plays one state of a shared machine at a time and writes its clip to the nodes once per frame. A
 * frame first tries the transitions, if something they depend on has changed, then advances the
 * time, then writes the pose. The bindings lie in the same order as the machine's channels, so one
 * index serves both. Setting a parameter only stores it for the next frame, whereas a jump writes
 * its pose at once.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float Read(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::PositionX:
            return node.LocalPosition().x;
        case AnimatedProperty::PositionY:
            return node.LocalPosition().y;
        case AnimatedProperty::Rotation:
            return node.LocalRotation();
        case AnimatedProperty::ScaleX:
            return node.LocalScale().x;
        case AnimatedProperty::ScaleY:
            return node.LocalScale().y;
    }
    return 0;
}

void Write(Node& node, AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::PositionX:
            return node.SetLocalPosition({value, node.LocalPosition().y});
        case AnimatedProperty::PositionY:
            return node.SetLocalPosition({node.LocalPosition().x, value});
        case AnimatedProperty::Rotation:
            return node.SetLocalRotation(value);
        case AnimatedProperty::ScaleX:
            return node.SetLocalScale({value, node.LocalScale().y, node.LocalScale().z});
        case AnimatedProperty::ScaleY:
            return node.SetLocalScale({node.LocalScale().x, value, node.LocalScale().z});
    }
}

// Angles wrap: from 350 to 10 degrees, a plain interpolation would turn 340 degrees back instead
// of 20 on.
float Blended(AnimatedProperty property, float from, float to, float weight) {
    return property == AnimatedProperty::Rotation ? LerpAngle(from, to, weight) : Lerp(from, to, weight);
}

float TimeIn(const AnimationClip& clip, double normalizedTime) {
    // At 2.25 a looping clip of 2 seconds is read at 0.5 seconds. Rounding down also wraps a clip
    // that plays backwards, so that -0.25 becomes 0.75.
    const double fraction =
        clip.Loops ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(fraction) * clip.Length;
}

}  // namespace

void Animator::SetFloat(AnimationName parameter, float value) {
    // A value that is not finite is dropped before the parameter is even declared. Setting the
    // value that is already there does not cause the transitions to be tried again.
    if (IsFinite(value) && std::exchange(Declare(parameter).Value, value) != value) {
        _mayTransition = true;
    }
}

void Animator::SetTrigger(AnimationName parameter) {
    // The mark is never taken off, so whatever is set here later also falls back to 0 once the
    // transitions have been tried.
    Declare(parameter).IsTrigger = true;
    SetBool(parameter, true);
}

float Animator::GetFloat(AnimationName parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::Name);
    return found == _parameters.end() ? 0 : found->Value;
}

// The reference holds only until another parameter is added, which may move them all, so callers
// use it at once.
Animator::Parameter& Animator::Declare(AnimationName name) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    return found == _parameters.end() ? _parameters.emplace_back(Parameter{.Name = name}) : *found;
}

AnimationProgress Animator::Playing() const {
    return {Machine ? Machine->State(_state).Name : AnimationName(), static_cast<float>(_normalizedTime)};
}

AnimationProgress Animator::CurrentState() const {
    // The progress of the state being left was recorded when the blend began and stands still
    // during it.
    return _blend ? _blend->Left : Playing();
}

std::optional<AnimationProgress> Animator::NextState() const {
    return _blend ? std::optional(Playing()) : std::nullopt;
}

bool Animator::JumpTo(const AnimationProgress& progress) {
    const auto state = Machine ? Machine->FindState(progress.State) : std::nullopt;
    if (!state || !IsFinite(progress.NormalizedTime)) {
        return false;
    }
    // A jump may come before the animator has been enabled, so the nodes may not be bound yet.
    Bind();
    Enter(*state, 0);
    // Must follow `Enter`, which sets the time back to 0.
    _normalizedTime = progress.NormalizedTime;
    WritePose();
    return true;
}

void Animator::OnEnable() {
    if (Machine) {
        Bind();
        Frame::On(Phase::Animate).Subscribe(this, &Animator::Animate);
    }
}

void Animator::OnDisable() {
    Frame::On(Phase::Animate).Unsubscribe(this);
}

void Animator::Bind() {
    if (!_bindings.empty()) {
        return;
    }
    for (const AnimationChannel& channel : Machine->Channels()) {
        Node* target = channel.Path.empty() ? &GetNode() : GetNode().Find(channel.Path);
        if (!target) {
            Log::Error("The animator of {} has no node {}", GetNode().Path(), channel.Path);
        }
        // A missing node still gets a binding, without a target, or the later bindings would no
        // longer match the machine's channels.
        _bindings.push_back({.Target = target, .Property = channel.Property});
    }
}

void Animator::Animate() {
    // Cleared before the attempt, because `Enter` raises it again so that the exits of the new
    // state are tried in the next frame. Hence at most one transition is taken per frame.
    if (std::exchange(_mayTransition, false)) {
        TakeTransition();
    }
    Advance(Time::Delta() * Speed);
    WritePose();
}

void Animator::TakeTransition() {
    for (const AnimationMachine::Exit& exit : Machine->ExitsOf(_state)) {
        if (IsOpen(*exit.Transition)) {
            Enter(exit.Target, exit.Transition->BlendTime);
            break;
        }
    }
    // Only after the conditions have been read, and whether or not a transition used the trigger.
    for (Parameter& parameter : _parameters) {
        if (parameter.IsTrigger) {
            parameter.Value = 0;
        }
    }
}

bool Animator::IsOpen(const AnimationTransition& transition) const {
    const auto holds = [this](const AnimationCondition& condition) {
        return GetFloat(condition.Parameter) == condition.Value;
    };
    return (!transition.WaitsForEnd || _normalizedTime >= 1) && std::ranges::all_of(transition.When, holds);
}

void Animator::Enter(std::size_t state, float blendTime) {
    _blend.reset();
    if (blendTime > 0) {
        // `Playing` must be read before `_state` and the time change below, as it describes the
        // state being left.
        _blend = Blend{.Left = Playing(), .Duration = blendTime};
        for (Binding& binding : _bindings) {
            binding.BlendStart = binding.Target ? Read(*binding.Target, binding.Property) : 0;
        }
    }
    _state = state;
    _normalizedTime = 0;
    _mayTransition = true;
}

void Animator::Advance(float seconds) {
    const AnimationState& state = Machine->State(_state);
    const float speed = state.SpeedParameter ? GetFloat(*state.SpeedParameter) : 1;
    const bool hadEnded = _normalizedTime >= 1;
    _normalizedTime += seconds * speed / (state.Clip ? state.Clip->Length : 1);
    // Raised only on the step that reaches the end, such as from 0.95 to 1.02. The transitions
    // have already been tried in this frame, so one that waits for the end is taken in the next.
    _mayTransition |= !hadEnded && _normalizedTime >= 1;

    if (_blend) {
        // A blend runs forward even when `Speed` is negative. The state's speed parameter does not
        // affect it.
        _blend->Elapsed += std::abs(seconds);
        if (_blend->Elapsed >= _blend->Duration) {
            _blend.reset();
        }
    }
}

void Animator::WritePose() {
    const AnimationClip* clip = Machine->State(_state).Clip.get();
    if (!clip) {
        return;
    }
    const float time = TimeIn(*clip, _normalizedTime);
    const auto channels = Machine->ChannelsOf(_state);
    // A character standing still holds many of its bones where they are.
    const auto stillValues = Machine->StillValuesOf(_state);
    // The bones lie apart, and writing one reads and marks the whole of its pose. They are few, so all of them are
    // fetched before the first is written: whether each is still there, and then its pose.
    for (const std::size_t channel : channels) {
        _bindings[channel].Target.Identity().PrefetchLife();
    }
    for (const std::size_t channel : channels) {
        if (const Node* target = _bindings[channel].Target.Get()) {
            target->PrefetchPose();
        }
    }
    for (std::size_t track = 0; track < channels.size(); ++track) {
        const Binding& binding = _bindings[channels[track]];
        Node* target = binding.Target.Get();
        if (!target) {
            continue;
        }
        const std::optional<float>& still = stillValues[track];
        const float keyed = still ? *still : clip->Tracks[track].Values.Evaluate(time);
        const float value =
            _blend ? Blended(binding.Property, binding.BlendStart, keyed, _blend->Elapsed / _blend->Duration) : keyed;
        Write(*target, binding.Property, value);
    }
}

}  // namespace engine
