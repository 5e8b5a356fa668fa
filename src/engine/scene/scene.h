#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Ordered root nodes and the container of their services. Made and unloaded through `Scenes`.
class Scene final : public Object {
public:
    /// Adds the nodes and binds the services. Then the nodes are injected, the eager services made, the nodes woken.
    using Builder = std::function<void(Scene&)>;

    ~Scene() override;

    const std::string& Name() const { return _name; }
    const std::vector<Node*>& Roots() const { return _roots; }
    Node& AddRoot(std::string name, Vec2 position = {});

    /// Its parent is the container of the persistent scene.
    Container& Services() const { return *_services; }

    /// For a builder: the nodes wake without injection, and the container waits for `StartServices`.
    void DeferServices() { _defersServices = true; }
    /// Builds the persistent scene if that is still to do, then injects the nodes and makes the eager services.
    /// Throws when called twice.
    void StartServices();

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const Node* root : _roots) {
            T* match = root->IsSearched(inactive) ? root->GetComponentInChildren<T>(inactive) : nullptr;
            if (match) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    void AppendComponents(std::vector<T*>& matches, Inactive inactive = Inactive::Skip) const {
        for (const Node* root : _roots) {
            if (root->IsSearched(inactive)) {
                root->AppendComponentsInChildren(matches, inactive);
            }
        }
    }

private:
    friend class Container;
    friend class Lifecycle;
    friend class Node;
    friend class Scenes;

    Scene(std::string name, Scene* persistent);
    void Build(const Builder& builder);

    std::string _name;
    std::vector<Node*> _roots;
    std::unique_ptr<Container> _services;
    bool _isBuilding = false;
    bool _defersServices = false;
};

/// The loaded scenes. One of them is active, and the persistent one lasts for the whole run.
class Scenes {
public:
    static void Register(std::string name, Scene::Builder builder);
    /// Fills the persistent scene, once, just before the services of the first other scene start.
    static void RegisterPersistent(Scene::Builder builder);

    /// Loads a registered scene beside the others, in the next frame. Fails for an unknown name, or as its builder
    /// does.
    static Task<Ref<Scene>> Load(std::string name);
    static Scene& LoadNow(const std::string& name);
    /// Makes a scene that has no registered name.
    static Scene& Create(std::string name, const Scene::Builder& builder = {});
    /// Unloads at the end of this frame; the task ends in the next.
    static Task<> Unload(Ref<Scene> scene);

    static Scene& Persistent();
    /// The persistent scene when no other is loaded.
    static Scene& Active();
    static void SetActive(Scene& scene);
    static Scene* Find(std::string_view name);
    /// The persistent scene, then the others in the order of loading.
    static const std::vector<std::unique_ptr<Scene>>& All();

    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        for (const auto& scene : All()) {
            if (T* match = scene->FindComponent<T>(inactive)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        for (const auto& scene : All()) {
            scene->AppendComponents(matches, inactive);
        }
        return matches;
    }

private:
    friend class Scene;

    static void BuildPersistent();
};

}  // namespace engine
