/*
 * Keeps a component's own flags and passes real changes to `Lifecycle`, which runs the hooks that
 * follow. Destruction is only queued here. An unused hook or a cast offset learned from one
 * instance is kept per class, and serves the others.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace engine {

detail::ComponentClass::ComponentClass(std::string_view name) : Name(name) {
    static std::uint32_t classCount = 0;
    Index = classCount++;
}

void Component::SetEnabled(bool enabled) {
    // Before waking, only the flag changes; `RefreshActivity` reads it right after `Awake`.
    if (std::exchange(_isEnabled, enabled) != enabled && _isAwake) {
        Lifecycle::Get().RefreshActivity(*this);
    }
}

void Component::Destroy() {
    // A prototype is in no scene, and lasts as long as its template.
    if (_node->GetScene() && Identity().IsAlive() && !std::exchange(_isDoomed, true)) {
        Lifecycle::Get().Doom(*this);
    }
}

bool Component::IsBeingDestroyed() const {
    return _isDoomed || _node->IsBeingDestroyed();
}

void Component::SetHookIdle(Hook hook, bool isIdle) {
    std::uint32_t& position = _listPositions[hook];
    if (((position & IdleHookBit) != 0) == isIdle) {
        return;
    }
    position ^= IdleHookBit;
    // An unlisted component keeps just the bit, 0x7FFFFFFF becoming 0xFFFFFFFF, and `Enlist`
    // carries it into the new slot.
    if ((position & ~IdleHookBit) != Unlisted) {
        Lifecycle::Get().MarkIdle(*this, hook);
    }
}

void Component::WatchTransform() {
    if (!std::exchange(_watchesTransform, true)) {
        _node->_transformWatchers.push_back(this);
        _node->ForgetBranches();
    }
    // `OnTransformChanged` comes again only after a read, so this one readies the first notice.
    _node->World();
}

void Component::FixedUpdate() {
    // `DelistIfUnused` then drops this component, and `Enlist` skips the hook for its whole class.
    _class->UnusedHooks |= 1 << FixedHook;
}

void Component::Update() {
    _class->UnusedHooks |= 1 << UpdateHook;
}

void Component::LateUpdate() {
    _class->UnusedHooks |= 1 << LateHook;
}

std::int32_t Component::LearnOffset(std::vector<std::int32_t>& offsets, const void* cast) const {
    if (offsets.size() <= _class->Index) {
        offsets.resize(_class->Index + 1, detail::UnknownOffset);
    }
    const auto* self = reinterpret_cast<const std::byte*>(this);
    // A failed cast is stored too, so neither outcome needs a second dynamic cast.
    return offsets[_class->Index] =
               cast ? static_cast<std::int32_t>(static_cast<const std::byte*>(cast) - self) : detail::NoOffset;
}

}  // namespace engine
