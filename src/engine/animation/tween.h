#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/ease.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace engine {

class Node;

namespace detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time. It runs on unscaled time with `Ease::OutQuad` unless told otherwise, and ends with
/// its target. It reads its start value at its first update, when it also kills any older tween of the same property
/// of the same target. A length of 0 completes at the next update. An empty or finished handle ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Tweens any value that can be mixed. `property` is a literal that names it; an empty one never conflicts.
    template <class T, class Get, class Set>
    static Tween To(const Owner& target, std::string_view property, Get get, Set set, T end, float seconds) {
        return Start(target, property, seconds, [get, set, end] {
            return Step([set, end, start = T(get())](float t) mutable { set(t == 1 ? end : Mix(start, end, t)); });
        });
    }

    /// Calls `apply` with the eased progress.
    static Tween Progress(const Owner& target, std::string_view property, float seconds,
                          std::function<void(float)> apply);
    /// Calls the action after a while.
    static Tween After(const Owner& target, float seconds, std::function<void()> action);
    /// Kills every tween of the target, or of one property of it.
    static void KillAll(const Owner& target, std::string_view property = {});

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween OnGameTime() const;
    /// Runs unless the tween is killed or its target goes. If the action uses another object, name that as owner.
    Tween OnComplete(std::function<void()> action) const;
    Tween OnComplete(const Owner& owner, std::function<void()> action) const;

    bool IsActive() const;
    /// Stops where it is, without the completion.
    void Kill() const;
    /// Jumps to the end now, with the completion.
    void Complete() const;
    /// To `co_await`: over when the tween has completed or been killed.
    Wait Finished() const;

protected:
    using Step = std::function<void(float)>;

    static Tween Start(const Owner& target, std::string_view property, float seconds, std::function<Step()> begin);

    friend class Sequence;
    std::shared_ptr<detail::TweenState> _state;
};

/// Tweens one after another or side by side. Build it in one go: the tweens that it is given must be new.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& target);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

Tween TweenPosition(Node& node, Vec2 end, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 end, float seconds);
Tween TweenLocalX(Node& node, float end, float seconds);
Tween TweenLocalY(Node& node, float end, float seconds);
/// Takes the shorter way round.
Tween TweenLocalRotation(Node& node, float degrees, float seconds);
Tween TweenScale(Node& node, Vec3 end, float seconds);

struct Shake {
    float Seconds = 0.5f;
    Vec2 Strength{1, 1};
    /// Swings in each second.
    int Vibrato = 10;
    /// How far a swing may stray from the opposite of the last one, in degrees.
    float Randomness = 90;
    bool FadesOut = true;
};

/// Calls `apply` with an offset that swings about zero and ends there. Shakes never kill one another.
Tween TweenShake(const Owner& target, const Shake& shake, std::function<void(Vec2 offset)> apply);

}  // namespace engine
