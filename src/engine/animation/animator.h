#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_machine.h"
#include "engine/scene/component.h"

namespace engine {

/// A state and how far it has played.
struct AnimationProgress {
    AnimationName State;
    /// In lengths of the state's clip. It keeps counting past 1.
    float NormalizedTime = 0;
};

/// Moves its node and those below by a state machine, in game time, after the update and before the late update.
/// It writes only what the playing clip keys, and writes that in every frame.
class Animator final : public Component {
public:
    /// Set before the animator wakes.
    AnimationMachinePtr Machine;
    /// Multiplies the speed of every clip and blend.
    float Speed = 1;

    void SetBool(AnimationName parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInt(AnimationName parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimationName parameter, float value);
    /// Sets a parameter for the animator's next frame only.
    void SetTrigger(AnimationName parameter);
    bool GetBool(AnimationName parameter) const { return GetFloat(parameter) != 0; }
    int GetInt(AnimationName parameter) const { return RoundToInt(GetFloat(parameter)); }
    float GetFloat(AnimationName parameter) const;

    bool IsInTransition() const { return _blend.has_value(); }
    /// During a transition, the state that is being left.
    AnimationProgress CurrentState() const;
    /// The state that is being entered; nothing outside a transition.
    std::optional<AnimationProgress> NextState() const;

    /// Goes to a state and time without blending, and takes its pose at once. False, with nothing changed, when there
    /// is no such state or the time is not finite.
    bool JumpTo(const AnimationProgress& progress);

private:
    struct Parameter {
        AnimationName Name;
        float Value = 0;
        bool IsTrigger = false;
    };

    struct Binding {
        Ref<Node> Target;
        AnimatedProperty Property = AnimatedProperty::Rotation;
        /// The value when the blend began. Blending from a still pose lets a transition interrupt another smoothly.
        float BlendStart = 0;
    };

    struct Blend {
        AnimationProgress Left;
        float Duration = 0;
        float Elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Animate();
    void Advance(float seconds);
    void TakeTransition();
    bool IsOpen(const AnimationTransition& transition) const;
    void Enter(std::size_t state, float blendTime);
    void WritePose();
    void Bind();
    Parameter& Declare(AnimationName name);
    AnimationProgress Playing() const;

    std::vector<Parameter> _parameters;
    std::vector<Binding> _bindings;
    std::optional<Blend> _blend;
    std::size_t _state = 0;
    double _normalizedTime = 0;
    /// Whether anything that a transition depends on has changed since they were last tried.
    bool _mayTransition = true;
};

}  // namespace engine
