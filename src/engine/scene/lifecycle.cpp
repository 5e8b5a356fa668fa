#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/core/runtime.h"
#include "engine/injection/container.h"
#include "engine/scene/scene_changes.h"

namespace engine {
// A hook list marks an idle component in the lowest bit of its address, which a component's alignment leaves clear.
static_assert(alignof(Component) > 1);

Lifecycle::Lifecycle() {
    Frame::On(Phase::FixedUpdate).Subscribe(this, [this] { RunHook<&Component::FixedUpdate>(Component::FixedHook); });
    Frame::On(Phase::Contacts).Subscribe(this, &Lifecycle::RunStarts);
    Frame::On(Phase::Update).Subscribe(this, [this] { RunHook<&Component::Update>(Component::UpdateHook); });
    Frame::On(Phase::LateUpdate).Subscribe(this, [this] { RunHook<&Component::LateUpdate>(Component::LateHook); });
    Frame::On(Phase::Destruction).Subscribe(this, &Lifecycle::DestroyDoomed);
    Runtime::On(Runtime::Ending::Scenes).Subscribe(this, &Lifecycle::UnloadAll);
}

Lifecycle::~Lifecycle() {
    UnloadAll();
}

Lifecycle& Lifecycle::Get() {
    return PerRun<Lifecycle>();
}

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    Errors::Guard(component.ClassName(), [&] { (component.*hook)(); });
}

void Lifecycle::RefreshActivity(Node& node) {
    // All flags first, so that every hook sees the whole tree in its new state.
    std::vector<Component*> affected;
    SpreadActivity(node, affected);
    for (Component* component : affected) {
        RefreshActivity(*component);
    }
}

void Lifecycle::SpreadActivity(Node& node, std::vector<Component*>& affected) {
    const bool isActive = node._isActiveSelf && !node._isInert && (!node._parent || node._parent->_isActiveInHierarchy);
    if (isActive == node._isActiveInHierarchy) {
        return;
    }
    node._isActiveInHierarchy = isActive;
    if (!isActive) {
        node.StopRoutines();
    }
    for (const auto& component : node._components) {
        if (!isActive) {
            component->StopRoutines();
        }
        affected.push_back(component.get());
    }
    for (Node* child : node._children) {
        SpreadActivity(*child, affected);
    }
}

void Lifecycle::RefreshActivity(Component& component) {
    const auto isLive = [&] { return component._node->_isActiveInHierarchy && !component._isDestroyed; };
    if (isLive() && !std::exchange(component._isAwake, true)) {
        Call(component, &Component::Awake);
    }
    if (!isLive() || !component._isEnabled) {
        Disable(component);
        return;
    }
    if (std::exchange(component._isRunning, true)) {
        return;
    }
    if (component._isStarted) {
        Enlist(component);
    } else {
        _pendingStarts.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    if (!std::exchange(component._isRunning, false)) {
        return;
    }
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        Delist(component, hook);
    }
    Call(component, &Component::OnDisable);
}

void Lifecycle::Enlist(Component& component) {
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        if (!(component._class->UnusedHooks & 1 << hook)) {
            auto& members = _hookLists[hook].Members;
            std::uint32_t& position = component._listPositions[hook];
            const std::uint32_t idle = position & Component::IdleHookBit;
            position = static_cast<std::uint32_t>(members.size()) | idle;
            members.push_back(HookSlot::Of(component, idle != 0));
        }
    }
}

void Lifecycle::Delist(Component& component, int hook) {
    std::uint32_t& place = component._listPositions[hook];
    const std::uint32_t position = place & ~Component::IdleHookBit;
    if (position != Component::Unlisted) {
        place |= Component::Unlisted;
        _hookLists[hook].Members[position] = {};
        _hookLists[hook].HasGaps = true;
    }
}

void Lifecycle::MarkIdle(Component& component, int hook) {
    const std::uint32_t position = component._listPositions[hook];
    _hookLists[hook].Members[position & ~Component::IdleHookBit] =
        HookSlot::Of(component, (position & Component::IdleHookBit) != 0);
}

void Lifecycle::CloseGaps(int hook) {
    HookList& list = _hookLists[hook];
    if (!std::exchange(list.HasGaps, false)) {
        return;
    }
    std::erase_if(list.Members, [](HookSlot slot) { return slot.IsGap(); });
    for (std::uint32_t position = 0; position < list.Members.size(); ++position) {
        std::uint32_t& place = list.Members[position].Listed()->_listPositions[hook];
        place = position | (place & Component::IdleHookBit);
    }
}

void Lifecycle::RunStarts() {
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i].Get();
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
            Enlist(*component);
            Call(*component, &Component::Start);
        }
    }
    _pendingStarts.clear();
}

template <void (Component::*Function)()>
void Lifecycle::RunHook(Component::Hook hook) {
    RunStarts();
    CloseGaps(hook);
    const auto& members = _hookLists[hook].Members;
    // Most hooks are short, so a lead here is twice the usual. Components are fetched two leads ahead, and one lead
    // ahead each asks for what its hooks read beyond it. Idle ones are neither fetched nor called.
    constexpr std::size_t Lead = 2 * PrefetchLead;
    const std::size_t count = members.size();
    // One net for the whole pass rather than one for each call, which costs a short hook as much as its own work. An
    // exception is reported as `Call` would report it, and the pass goes on with the next component.
    Component* current = nullptr;
    detail::HookTurn& turn = PerRun<detail::HookTurn>();
    turn = {&members, nullptr, 0, count, hook};
    for (std::size_t i = 0; i < count; ++i) {
        try {
            for (; i < count; ++i) {
                // Only a hook's own exceptions are caught here.
                current = nullptr;
                if (i + 2 * Lead < count && members[i + 2 * Lead].IsCallable()) {
                    Prefetch(members[i + 2 * Lead].Callable(), detail::HotComponentBytes);
                }
                if (i + Lead < count && members[i + Lead].IsCallable()) {
                    members[i + Lead].Callable()->PrefetchForHooks(hook);
                }
                if (members[i].IsCallable()) {
                    current = members[i].Callable();
                    turn.Taker = current;
                    turn.Place = i;
                    (current->*Function)();
                    // It may have taken the turns that follow its own.
                    i = turn.Place;
                    DelistIfUnused(*current, hook);
                }
            }
        } catch (...) {
            if (!current) {
                turn = {};
                throw;
            }
            // A taken turn is of the taker's class, and so is reported and delisted as its own would be.
            i = turn.Place;
            Errors::Report(std::current_exception(), current->ClassName());
            DelistIfUnused(*current, hook);
        }
    }
    turn = {};
}

void Lifecycle::DelistIfUnused(Component& component, int hook) {
    if (component._class->UnusedHooks & 1 << hook) {
        Delist(component, hook);
    }
}

void Lifecycle::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_doomedScenes.empty()) {
        // A scene that the hooks unload waits for the next round, where its services are disposed like any other's.
        const std::vector<Scene*> scenes = TakeDoomedScenes();
        RunDestroyHooks(scenes);
        for (Scene* scene : scenes) {
            scene->Services().DisposeServices();
        }
        RunDestroyHooks(scenes);
        FreeDoomed(scenes);
    }
}

std::vector<Scene*> Lifecycle::TakeDoomedScenes() {
    std::vector<Scene*> scenes;
    for (const Ref<Scene>& scene : std::exchange(_doomedScenes, {})) {
        if (scene && std::ranges::find(scenes, scene.Get()) == scenes.end()) {
            scenes.push_back(scene.Get());
        }
    }
    return scenes;
}

void Lifecycle::RunDestroyHooks(const std::vector<Scene*>& scenes) {
    // Hooks may destroy more, or add to what is being destroyed, so go round until nothing new turns up.
    for (bool hasRunAny = true; hasRunAny;) {
        hasRunAny = false;
        for (const Scene* scene : scenes) {
            std::ranges::for_each(scene->Roots(), &Node::Destroy);
        }
        for (std::size_t i = 0; i < _doomedNodes.size(); ++i) {
            hasRunAny |= RunDestroyHooks(*_doomedNodes[i]);
        }
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            hasRunAny |= !_doomedComponents[i]->_isDestroyed;
            RunDestroyHook(*_doomedComponents[i]);
        }
    }
}

bool Lifecycle::RunDestroyHooks(Node& tree) {
    // A replaced scene has long left the cache by the end of its frame. The tree is listed first, and its parts are
    // fetched a lead ahead of the pass that reads them, so that many of them are on their way at once.
    const std::vector<Node*>& nodes = ListTree(tree);
    bool isAnyNew = false;
    std::vector<Component*> components;
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        // A node destroyed already was met in an earlier round, and is in the cache.
        if (i + PrefetchLead < count && !nodes[i + PrefetchLead]->_isDestroyed) {
            for (const auto& component : nodes[i + PrefetchLead]->_components) {
                Prefetch(component.get(), detail::HotComponentBytes);
            }
        }
        Node& node = *nodes[i];
        isAnyNew |= !std::exchange(node._isDestroyed, true);
        for (const auto& component : node._components) {
            if (!component->_isDestroyed) {
                components.push_back(component.get());
            }
        }
    }
    for (Component* component : components) {
        Disable(*component);
    }
    for (Component* component : components) {
        RunDestroyHook(*component);
    }
    return isAnyNew || !components.empty();
}

void Lifecycle::RunDestroyHook(Component& component) {
    if (!std::exchange(component._isDestroyed, true)) {
        Disable(component);
        Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::FreeDoomed(const std::vector<Scene*>& scenes) {
    std::vector<std::unique_ptr<Component>> components;
    for (Component* component : std::exchange(_doomedComponents, {})) {
        auto& siblings = component->_node->_components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        components.push_back(std::move(*place));
        siblings.erase(place);
        ++detail::ComponentChanges;
        if (std::erase(component->_node->_transformWatchers, component) > 0) {
            component->_node->ForgetBranches();
        }
        component->Retire();
    }

    std::vector<std::unique_ptr<Node>> trees;
    std::vector<Ref<Node>> parents;
    for (Node* tree : std::exchange(_doomedNodes, {})) {
        parents.emplace_back(tree->_parent);
        tree->Detach();
        trees.emplace_back(tree);
    }
    for (const auto& tree : trees) {
        const std::vector<Node*>& nodes = ListTree(*tree);
        for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
            if (i + PrefetchLead < count) {
                for (const auto& component : nodes[i + PrefetchLead]->_components) {
                    Prefetch(component.get());
                }
            }
            nodes[i]->Retire();
            std::ranges::for_each(nodes[i]->_components, &Component::Retire);
        }
    }
    components.clear();
    DeleteTrees(trees);

    for (Scene* scene : scenes) {
        scene->Services().FreeServices();
        std::erase_if(LoadedScenes, [&](const auto& loaded) { return loaded.get() == scene; });
    }
    for (const Ref<Node>& parent : parents) {
        if (parent) {
            parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

const std::vector<Node*>& Lifecycle::ListTree(Node& tree) {
    // In the order of `ForEachNode`. The children of each node met are asked for at once, so that siblings arrive
    // together rather than one after another, and so is its list of parts.
    _listed.clear();
    std::vector<Node*>& pending = _listing;
    pending.assign(1, &tree);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        _listed.push_back(node);
        for (auto child = node->_children.rbegin(); child != node->_children.rend(); ++child) {
            Prefetch(*child, sizeof(Node));
            pending.push_back(*child);
        }
        if (!node->_components.empty()) {
            Prefetch(node->_components.data(), node->_components.size() * sizeof(node->_components[0]));
        }
    }
    return _listed;
}

void Lifecycle::DeleteTrees(std::vector<std::unique_ptr<Node>>& trees) {
    // Each node goes after its children, as the destructor's own descent takes them, but with the order known in
    // advance, so that the next nodes and their parts are on their way while one is freed. What is fetched is only
    // named, never read, since a destructor may take apart what lies ahead.
    struct Place {
        Node* At;
        std::size_t Next;
    };
    struct Entered {
        Node* At;
        std::vector<Node*> Children;
        std::size_t Next = 0;
    };
    std::vector<const void*> ahead;
    std::vector<std::size_t> firstAhead;
    std::vector<Place> places;
    std::vector<Entered> path;
    for (auto& tree : trees) {
        ahead.clear();
        firstAhead.clear();
        places.push_back({tree.get(), 0});
        while (!places.empty()) {
            Place& place = places.back();
            if (place.Next < place.At->_children.size()) {
                places.push_back({place.At->_children[place.Next++], 0});
                continue;
            }
            firstAhead.push_back(ahead.size());
            ahead.push_back(place.At);
            for (const auto& component : place.At->_components) {
                ahead.push_back(component.get());
            }
            places.pop_back();
        }
        firstAhead.push_back(ahead.size());

        // As the destructor does, each node retires and gives up its children as it is entered.
        const auto enter = [&path](Node* node) {
            node->Retire();
            path.push_back({node, std::exchange(node->_children, {})});
        };
        enter(tree.release());
        for (std::size_t freed = 0; !path.empty();) {
            Entered& top = path.back();
            if (top.Next < top.Children.size()) {
                enter(top.Children[top.Next++]);
                continue;
            }
            if (freed + PrefetchLead + 1 < firstAhead.size()) {
                const std::size_t first = firstAhead[freed + PrefetchLead];
                Prefetch(ahead[first], sizeof(Node));
                for (std::size_t item = first + 1; item < firstAhead[freed + PrefetchLead + 1]; ++item) {
                    Prefetch(ahead[item], detail::HotComponentBytes);
                }
            }
            Node* node = top.At;
            path.pop_back();
            delete node;
            ++freed;
        }
    }
    trees.clear();
}

void Lifecycle::UnloadAll() {
    while (!LoadedScenes.empty()) {
        Doom(*LoadedScenes.back());
        DestroyDoomed();
    }
}

}  // namespace engine
