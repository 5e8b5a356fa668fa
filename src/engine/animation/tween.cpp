/*
 * Runs tweens, which apply an eased progress to their target frame by frame, alone or grouped in a
 * sequence. A `Tween` is a handle that shares its state with the runner, which advances the tweens
 * that stand alone and drops those that have ended. `Seek` turns a time into a lap and a progress,
 * and `Show` applies that progress and seeks the children, so a sequence moves its tweens by the
 * same path. The step is made when the tween begins, after its delay, and not when it is created.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

struct detail::TweenState {
    struct Child {
        float StartTime = 0;
        std::shared_ptr<TweenState> State;
    };

    bool IsActive() const { return !HasEnded && Target; }
    // With a delay of 0.5, a length of 2 and 3 loops this is 6.5. A count below 1 is taken as one
    // lap.
    float TotalTime() const { return Delay + Length * static_cast<float>(std::max(Loops, 1)); }

    void Seek(double time);
    void KillRivals();
    void Show(float progress);
    void Rewind();
    void Kill();

    Owner Target;
    // Only a view, so the text must outlive the tween, as a string literal does.
    std::string_view Property;
    std::uint64_t Serial = 0;
    std::function<std::function<void(float)>()> MakeStep;
    std::function<void(float)> Step;
    Event<> Completed;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> EaseCurve;
    float Length = 0;
    float Delay = 0;
    int Loops = 1;
    LoopMode Mode = LoopMode::Restart;
    bool UsesGameTime = false;

    double Elapsed = 0;
    int Lap = 0;
    bool HasBegun = false;
    bool HasEnded = false;

    // Once set, the runner no longer advances this tween; its time comes from the sequence that
    // holds it.
    bool IsInSequence = false;
    std::vector<Child> Children;
    float LastAppendTime = 0;
};

namespace {

using detail::TweenState;

// In seconds. Lets a tween end in the frame that reaches its end, even if rounding in the summed
// frame times leaves it a hair short.
constexpr double EndTolerance = 1e-6;

class TweenRunner final : public Object {
public:
    TweenRunner() { Frame::On(Phase::Tweens).Subscribe(this, &TweenRunner::Update); }

    void Add(std::shared_ptr<TweenState> tween) {
        tween->Serial = ++_lastSerial;
        Tweens.push_back(std::move(tween));
    }

    std::vector<std::shared_ptr<TweenState>> Tweens;

private:
    void Update() {
        // Ahead of any step, or a fade-out that has been overruled in its last frame would still hide its target.
        for (const auto& tween : Tweens) {
            // Children of a sequence and delayed tweens are left out, because they overrule others
            // only when they begin, in `Seek`.
            if (!tween->HasBegun && !tween->IsInSequence && tween->Delay <= 0 && tween->IsActive()) {
                tween->KillRivals();
            }
        }
        // A step or a completion may start new tweens, which can move the list. Walking by index
        // survives that, and the count taken beforehand leaves the new ones for the next frame.
        for (std::size_t i = 0, count = Tweens.size(); i < count; ++i) {
            TweenState& tween = *Tweens[i];
            if (tween.IsInSequence) {
                continue;
            }
            tween.Elapsed += tween.UsesGameTime ? Time::Delta() : Time::UnscaledDelta();
            try {
                tween.Seek(tween.Elapsed);
            } catch (...) {
                // A step or completion that throws ends its own tween, and the rest of the frame's
                // tweens still run.
                tween.Kill();
                Errors::Report(std::current_exception(), "a tween");
            }
            if (!tween.IsActive()) {
                // For a sequence this ends the children too. They are in the same list but are
                // never advanced by the runner, so otherwise they would stay there.
                tween.Kill();
            }
        }
        std::erase_if(Tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::uint64_t _lastSerial = 0;
};

Curve ShakeCurve(const std::vector<Vec2>& swings, int axis) {
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < swings.size(); ++i) {
        // Spreads the keys evenly over 0..1, so five swings lie at 0, 0.25, 0.5, 0.75 and 1. There
        // must be at least two, or this divides by zero.
        keys.push_back({static_cast<float>(i) / static_cast<float>(swings.size() - 1), swings[i][axis]});
    }
    return Curve(std::move(keys), Curve::Shape::Smooth);
}

}  // namespace

// Takes the time since the tween was started, delay included, and not the time since the last
// call.
void TweenState::Seek(double time) {
    const double running = time - Delay + EndTolerance;
    if (!IsActive() || running < 0) {
        return;
    }
    // Happens once in the tween's life. A rewound child keeps its step, so each lap of a sequence
    // starts from the same value as the first.
    if (!std::exchange(HasBegun, true)) {
        KillRivals();
        Step = MakeStep ? MakeStep() : nullptr;
    }
    // A tween without length is over at once, which also keeps the divisions by `Length` below
    // from dividing by zero.
    const bool isOver = Length <= 0 || (Loops != Tween::Forever && running >= static_cast<double>(Length) * Loops);
    // At the end this stays on the last lap: three loops of 2 seconds give lap 2 with progress 1
    // at 6 seconds, not lap 3 with progress 0.
    const int lap = isOver ? std::max(Loops, 1) - 1 : static_cast<int>(running / Length);
    if (std::exchange(Lap, lap) != lap && Mode == LoopMode::Restart && !Children.empty()) {
        // Brings the children to their end, completions included, before they are rewound; a long
        // frame may have skipped their last part.
        Show(1);
        for (const Child& child : Children) {
            child.State->Rewind();
        }
    }
    const float progress = isOver ? 1 : static_cast<float>(running / Length - lap);
    Show(Mode == LoopMode::Yoyo && lap % 2 == 1 ? 1 - progress : progress);
    // Checked again because the step may have killed the tween, which then must not complete. It
    // is marked as ended first, so a completion that looks at the tween finds it inactive.
    if (isOver && IsActive()) {
        HasEnded = true;
        Completed.Fire();
    }
}

/// Of two tweens of one property that have begun, the older ends.
void TweenState::KillRivals() {
    // Timers, shakes and sequences have no property, so they never end one another.
    if (Property.empty()) {
        return;
    }
    for (const auto& rival : PerRun<TweenRunner>().Tweens) {
        // Age is the order of creation, not of beginning: when a delayed tween 5 begins while
        // tween 8 of the same property is running, it is 5 that ends.
        if (rival->Target == Target && rival->Property == Property && rival->HasBegun && rival->IsActive() &&
            rival.get() != this) {
            (rival->Serial < Serial ? *rival : *this).Kill();
        }
    }
}

void TweenState::Show(float progress) {
    if (Step && IsActive()) {
        Step(EaseCurve ? EaseCurve->Evaluate(progress) : Evaluate(Easing, progress));
    }
    for (std::size_t i = 0; i < Children.size(); ++i) {
        TweenState& child = *Children[i].State;
        // With a length of 4 and a progress of 0.5, a child that starts at 1.5 is sought to 0.5.
        // At the end each child is sent past its own total, so that rounding cannot leave it
        // unfinished. The children get the plain progress, so an ease set on a sequence does not
        // affect them.
        child.Seek(progress >= 1 ? child.TotalTime() + 1 : progress * Length - Children[i].StartTime);
    }
}

void TweenState::Rewind() {
    HasEnded = false;
    // Otherwise a nested sequence would take the jump back to its first lap for a new lap, and
    // play its children to the end.
    Lap = 0;
    for (const Child& child : Children) {
        child.State->Rewind();
    }
}

// Leaves the value where it is and does not fire the completion.
void TweenState::Kill() {
    HasEnded = true;
    for (const Child& child : Children) {
        child.State->Kill();
    }
}

Tween Tween::Start(const Owner& target, std::string_view property, float seconds, std::function<Step()> begin) {
    Tween tween;
    tween._state = std::make_shared<TweenState>();
    tween._state->Target = target;
    tween._state->Property = property;
    tween._state->MakeStep = std::move(begin);
    // A negative or non-finite duration counts as 0. Nothing is applied before the runner's next
    // update, so options chained onto the new tween still take effect.
    tween._state->Length = IsFinite(seconds) ? std::max(seconds, 0.0f) : 0;
    PerRun<TweenRunner>().Add(tween._state);
    return tween;
}

Tween Tween::Progress(const Owner& target, std::string_view property, float seconds, std::function<void(float)> apply) {
    return Start(target, property, seconds, [apply = std::move(apply)] { return apply; });
}

Tween Tween::After(const Owner& target, float seconds, std::function<void()> action) {
    return Start(target, {}, seconds, nullptr).OnComplete(std::move(action));
}

void Tween::KillAll(const Owner& target, std::string_view property) {
    for (const auto& tween : PerRun<TweenRunner>().Tweens) {
        if (tween->Target == target && (property.empty() || tween->Property == property)) {
            // Only marks the tween; the runner removes it later, so the list does not change while
            // it is being walked.
            tween->Kill();
        }
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) {
        _state->Easing = ease;
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (IsActive()) {
        _state->EaseCurve = std::move(curve);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) {
        _state->Delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (IsActive()) {
        // A count of 0 plays once, and any negative count repeats without end.
        _state->Loops = count < 0 ? Forever : std::max(count, 1);
        _state->Mode = mode;
    }
    return *this;
}

Tween Tween::OnGameTime() const {
    if (IsActive()) {
        _state->UsesGameTime = true;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return IsActive() ? OnComplete(_state->Target, std::move(action)) : *this;
}

Tween Tween::OnComplete(const Owner& owner, std::function<void()> action) const {
    if (IsActive() && action) {
        _state->Completed.Subscribe(owner, std::move(action));
    }
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    if (_state) {
        _state->Kill();
    }
}

void Tween::Complete() const {
    // The completion may assign to this very handle.
    if (const auto state = _state) {
        // An endless tween would never be over, so it is first cut down to one lap.
        state->Loops = std::max(state->Loops, 1);
        state->Seek(state->TotalTime() + 1);
    }
}

Wait Tween::Finished() const {
    return While([tween = *this] { return tween.IsActive(); });
}

Sequence::Sequence(const Owner& target) : Tween(Start(target, {}, 0, nullptr)) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (IsActive()) {
        // The new tween starts at the present end, and later joins start with it. Appending 2
        // seconds, joining 3 and appending again puts the third tween at 3.
        _state->LastAppendTime = _state->Length;
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(_state->LastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) {
        tween._state->IsInSequence = true;
        _state->Children.push_back({time, tween._state});
        // The delay and loops are read here, so they must be set on a tween before it is inserted,
        // or the sequence will not make room for them.
        _state->Length = std::max(_state->Length, time + tween._state->TotalTime());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return IsActive() ? Append(After(_state->Target, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    return IsActive() ? Append(After(_state->Target, 0, std::move(action))) : *this;
}

Tween TweenPosition(Node& node, Vec2 end, float seconds) {
    return Tween::To(
        node, "position", [&node] { return node.Position(); }, [&node](Vec2 value) { node.SetPosition(value); }, end,
        seconds);
}

// Shares its property name with `TweenPosition`, so the newer of the two overrules the older. The
// tweens of x and y have names of their own and can run side by side.
Tween TweenLocalPosition(Node& node, Vec2 end, float seconds) {
    return Tween::To(
        node, "position", [&node] { return node.LocalPosition(); },
        [&node](Vec2 value) { node.SetLocalPosition(value); }, end, seconds);
}

Tween TweenLocalX(Node& node, float end, float seconds) {
    const auto set = [&node](float x) { node.SetLocalPosition({x, node.LocalPosition().y}); };
    return Tween::To(node, "x", [&node] { return node.LocalPosition().x; }, set, end, seconds);
}

Tween TweenLocalY(Node& node, float end, float seconds) {
    const auto set = [&node](float y) { node.SetLocalPosition({node.LocalPosition().x, y}); };
    return Tween::To(node, "y", [&node] { return node.LocalPosition().y; }, set, end, seconds);
}

Tween TweenLocalRotation(Node& node, float degrees, float seconds) {
    // Moves the start by whole turns so that a plain interpolation goes the short way: from 350 to
    // 10 degrees it starts at -10.
    const auto nearestStart = [&node, degrees] { return degrees - DeltaAngle(node.LocalRotation(), degrees); };
    return Tween::To(
        node, "rotation", nearestStart, [&node](float value) { node.SetLocalRotation(value); }, degrees, seconds);
}

Tween TweenScale(Node& node, Vec3 end, float seconds) {
    return Tween::To(
        node, "scale", [&node] { return node.LocalScale(); }, [&node](Vec3 value) { node.SetLocalScale(value); }, end,
        seconds);
}

Tween TweenShake(const Owner& target, const Shake& shake, std::function<void(Vec2 offset)> apply) {
    constexpr int MaxSwings = 1000;
    // A vibrato of 10 over half a second gives 5. Only the swings between the first and the last
    // are filled in, so the shake begins and ends at rest, and fading scales those four by 1, 0.8,
    // 0.6 and 0.4.
    const int count = std::clamp(FloorToInt(static_cast<float>(shake.Vibrato) * shake.Seconds), 2, MaxSwings);
    std::vector<Vec2> swings(count + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float share = shake.FadesOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = DirectionOf(angle) * shake.Strength * share;
        // Each swing goes roughly to the opposite side of the one before, give or take the
        // randomness.
        angle += 180 + Random::Range(-shake.Randomness, shake.Randomness);
    }
    const auto show = [x = ShakeCurve(swings, 0), y = ShakeCurve(swings, 1), apply = std::move(apply)](float t) {
        apply({x.Evaluate(t), y.Evaluate(t)});
    };
    // The curves already hold the timing, and the default ease would crowd the swings towards the
    // start.
    return Tween::Progress(target, {}, shake.Seconds, show).SetEase(Ease::Linear);
}

}  // namespace engine
