#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes, and calls every component hook at its moment. Internal to the engine.
class Lifecycle final : public Object {
public:
    Lifecycle();
    ~Lifecycle() override;

    static Lifecycle& Get();
    /// Calls a hook under the error net.
    static void Call(Component& component, void (Component::*hook)());

    int NewInstanceId() { return ++_lastInstanceId; }

    /// Brings the inherited active flags at and below the node up to date, and runs the hooks that follow from that.
    void RefreshActivity(Node& node);
    /// Wakes, enables or disables the component, as its own flag and its node's ask.
    void RefreshActivity(Component& component);

    /// Brings a listed component's slot in line with whether its hook is idle.
    void MarkIdle(Component& component, int hook);

    void Doom(Node& node) { _doomedNodes.push_back(&node); }
    void Doom(Component& component) { _doomedComponents.push_back(&component); }
    void Doom(Scene& scene) { _doomedScenes.emplace_back(scene); }

    /// The persistent scene is the first.
    std::vector<std::unique_ptr<Scene>> LoadedScenes;
    Ref<Scene> ActiveScene;

private:
    using HookSlot = detail::HookSlot;

    /// The started and enabled components that use one per-frame hook. A removal leaves a gap until the next pass.
    struct HookList {
        std::vector<HookSlot> Members;
        bool HasGaps = false;
    };

    static void SpreadActivity(Node& node, std::vector<Component*>& affected);
    void Disable(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component, int hook);
    void CloseGaps(int hook);
    void RunStarts();
    template <void (Component::*Function)()>
    void RunHook(Component::Hook hook);
    /// Takes a component off a hook's list once it says that it has no more use for that hook.
    void DelistIfUnused(Component& component, int hook);

    void DestroyDoomed();
    std::vector<Scene*> TakeDoomedScenes();
    void RunDestroyHooks(const std::vector<Scene*>& scenes);
    bool RunDestroyHooks(Node& tree);
    void RunDestroyHook(Component& component);
    void FreeDoomed(const std::vector<Scene*>& scenes);
    /// The nodes of the tree in the order of `ForEachNode`, valid until the next call.
    const std::vector<Node*>& ListTree(Node& tree);
    static void DeleteTrees(std::vector<std::unique_ptr<Node>>& trees);
    void UnloadAll();

    std::array<HookList, Component::HookCount> _hookLists;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Node*> _doomedNodes;
    std::vector<Component*> _doomedComponents;
    std::vector<Ref<Scene>> _doomedScenes;
    std::vector<Node*> _listed;
    std::vector<Node*> _listing;
    int _lastInstanceId = 0;
};

}  // namespace engine
