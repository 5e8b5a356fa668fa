#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/type_name.h"

namespace engine {

class Container;
class Node;

class Component;

namespace detail {

/// What the engine knows of one concrete component class.
struct ComponentClass {
    explicit ComponentClass(std::string_view name);

    std::string_view Name;
    std::uint32_t Index;
    /// One bit for each per-frame hook that the class has turned out not to override.
    std::uint8_t UnusedHooks = 0;
};

template <class T>
ComponentClass& ClassOf() {
    static ComponentClass description(TypeName<T>());
    return description;
}

inline constexpr std::int32_t UnknownOffset = INT32_MIN;
inline constexpr std::int32_t NoOffset = INT32_MAX;

/// For each component class, where its `T` lies relative to its `Component`. It spares look-ups the dynamic cast.
template <class T>
inline std::vector<std::int32_t> CastOffsets;

/// A component listed for a per-frame hook, whose lowest bit is set while its hook is idle, so that a pass tells what
/// it is not to call by one bit, without reading the component. A gap is an idle nothing.
struct HookSlot {
    static constexpr std::uintptr_t IdleBit = 1;

    std::uintptr_t Bits = IdleBit;

    static HookSlot Of(Component& component, bool isIdle) {
        return {reinterpret_cast<std::uintptr_t>(&component) | (isIdle ? IdleBit : 0)};
    }
    bool IsCallable() const { return (Bits & IdleBit) == 0; }
    /// Only where `IsCallable`.
    Component* Callable() const { return reinterpret_cast<Component*>(Bits); }
    bool IsGap() const { return Bits == IdleBit; }
    /// Null for a gap.
    Component* Listed() const { return reinterpret_cast<Component*>(Bits & ~IdleBit); }
};

/// How much of a component its hook is likely to read.
inline constexpr std::size_t HotComponentBytes = 320;

/// The turn that a pass of a per-frame hook is in, which the component called may stretch over those that follow.
/// There is one for the run, since passes run on the main thread, one at a time.
struct HookTurn {
    /// The hook's list, which may grow during the pass.
    const std::vector<HookSlot>* Slots = nullptr;
    const Component* Taker = nullptr;
    /// The last place in the list that the turn has reached, and the pass's end, beyond which those listed during it
    /// lie.
    std::size_t Place = 0;
    std::size_t End = 0;
    int Hook = -1;
};

}  // namespace detail

/// One piece of behaviour or data on a node, which owns it. Made only by `Node::AddComponent`; the constructor cannot
/// see the node yet. Hooks come in this order: `Construct`, `Awake`, `OnEnable`, `Start`, the per-frame hooks,
/// `OnDisable`, `OnDestroy`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }
    /// The name of the concrete class, without namespaces.
    std::string_view ClassName() const { return _class->Name; }
    /// Positive, and never repeated in a run.
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` to just before `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool IsAwake() const { return _isAwake; }

    /// Removes this component alone, at the end of the frame. Repeatable.
    void Destroy();
    /// Whether it or its node is to go at the end of this frame.
    bool IsBeingDestroyed() const;

    /// This component as a class or an interface, or null. Much faster than a dynamic cast.
    template <class T>
    T* As() const {
        const auto& offsets = detail::CastOffsets<T>;
        const bool isKnown = _class->Index < offsets.size() && offsets[_class->Index] != detail::UnknownOffset;
        auto* self = const_cast<Component*>(this);
        const std::int32_t offset =
            isKnown ? offsets[_class->Index] : LearnOffset(detail::CastOffsets<T>, dynamic_cast<T*>(self));
        return offset == detail::NoOffset ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(self) + offset);
    }

protected:
    /// Takes what the component needs from the container; once, on inactive nodes too. It comes before `Awake`,
    /// except for a component added to a live node, which wakes first and is injected only on request.
    virtual void Construct(Container&) {}
    /// Once, when the node is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook or contact.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Once, woken or not. All that is destroyed in the same frame is still alive.
    virtual void OnDestroy() {}
    /// The node, or one above it, has a new parent. Only a woken component is told.
    virtual void OnParentChanged() {}
    /// A child of the node has come, gone or moved among its siblings. Only a woken component is told.
    virtual void OnChildrenChanged() {}
    /// The node has a new layer. Only a woken component is told.
    virtual void OnLayerChanged() {}
    /// The node has gone back to its pool, and must forget what it did in this life.
    virtual void OnRecycled() {}

    enum Hook { FixedHook, UpdateHook, LateHook, HookCount };

    /// Starts to fetch what a per-frame hook reads beyond the component itself, with `Prefetch`. It is called a few
    /// components before the component's turn, and must read nothing but the component's own fields.
    virtual void PrefetchForHooks(Hook /*hook*/) const {}

    /// After `WatchTransform`: the world pose has become stale, by a change here or above. It is called once, and
    /// again only after the world pose has been read. Take a note and return: it must not read or write any pose.
    virtual void OnTransformChanged() {}
    /// Starts to fetch what `OnTransformChanged` reads beyond the component, as `PrefetchForHooks` does for its hooks.
    virtual void PrefetchForTransformChange() const {}
    void WatchTransform();

    /// An idle hook keeps its turn among the others but is passed over, without its component being read, until it
    /// is woken. Make it idle only while it would do nothing, and wake it before it has something to do: a hook woken
    /// during its own pass still has this pass's turn if that has not come yet. Kept while the component is disabled.
    void SetHookIdle(Hook hook, bool isIdle);
    /// Within its own turn in a pass of the hook: calls `take(T&)` for each of the components whose turns follow, as
    /// long as they are of this component's concrete class `T`, passing over idle ones. It must do their hook's work
    /// at once, and the pass goes on after the last, so that all of them are done in the same order as the pass would
    /// have done them, with nothing between. What it throws is reported as the pass would report it. Each place passed
    /// is fetched ahead for as the pass does.
    template <class T, class Take>
    void TakeNextTurns(Hook hook, Take take);

private:
    friend class Container;
    friend class Lifecycle;
    friend class Node;
    friend class NodePool;

    /// The top bit of a list position says that the hook is idle; the rest is the place in the hook's list.
    static constexpr std::uint32_t IdleHookBit = 0x8000'0000;
    static constexpr std::uint32_t Unlisted = ~IdleHookBit;

    // Override these, and never call them: reaching one here tells the engine to stop calling it for the class.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    std::int32_t LearnOffset(std::vector<std::int32_t>& offsets, const void* cast) const;

    Node* _node = nullptr;
    detail::ComponentClass* _class = nullptr;
    /// For each hook, its place in the hook's list and whether it is idle.
    std::array<std::uint32_t, HookCount> _listPositions{Unlisted, Unlisted, Unlisted};
    int _instanceId = 0;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _isInjected = false;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _isDestroyed = false;
    bool _watchesTransform = false;
};

template <class T, class Take>
void Component::TakeNextTurns(Hook hook, Take take) {
    detail::HookTurn& turn = PerRun<detail::HookTurn>();
    if (turn.Hook != hook || turn.Taker != this) {
        return;
    }
    constexpr std::size_t Lead = 2 * PrefetchLead;
    const std::size_t end = turn.End;
    // The list may grow while a turn is taken, and is looked up again after each.
    const detail::HookSlot* slots = turn.Slots->data();
    std::size_t i = turn.Place + 1;
    for (; i < end; ++i) {
        Component* next = slots[i].IsCallable() ? slots[i].Callable() : nullptr;
        if (next && next->_class != _class) {
            break;
        }
        if (i + 2 * Lead < end && slots[i + 2 * Lead].IsCallable()) {
            Prefetch(slots[i + 2 * Lead].Callable(), detail::HotComponentBytes);
        }
        if (i + Lead < end && slots[i + Lead].IsCallable()) {
            slots[i + Lead].Callable()->PrefetchForHooks(hook);
        }
        if (next) {
            // Taken before its work, so that what that throws is its own.
            turn.Place = i;
            take(static_cast<T&>(*next));
            slots = turn.Slots->data();
        }
    }
    turn.Place = i - 1;
}

}  // namespace engine
