/*
 * Creates, builds, finds and unloads scenes. A registered name leads to a builder; loading lists
 * the new scene first, then runs the builder, starts the services and wakes the roots. The
 * persistent scene is made on first use at the front of the list, and its container is the parent
 * of the others' containers. Its own builder waits until another scene starts its services.
 */
#include "engine/scene/scene.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/injection/container.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct SceneBuilders {
    std::map<std::string, Scene::Builder> ByName;
    Scene::Builder Persistent;
};

Task<Ref<Scene>> LoadNextFrame(Owner, std::string name) {
    co_await NextFrame();
    // The name is looked up after the wait, so an unknown one fails the task and not the call to
    // Load.
    co_return Scenes::LoadNow(name);
}

Task<> AwaitUnloading(Owner, Ref<Scene> scene) {
    co_await While([scene] { return static_cast<bool>(scene); });
}

}  // namespace

Scene::Scene(std::string name, Scene* persistent)
    : _name(std::move(name)),
      _services(std::make_unique<Container>(*this, persistent ? &persistent->Services() : nullptr)) {}

Scene::~Scene() = default;

Node& Scene::AddRoot(std::string name, Vec2 position) {
    auto* root = new Node(std::move(name));
    // During a build a root stays inert and inactive until Build wakes it. One added later is
    // active at once.
    root->_isInert = _isBuilding;
    root->_isActiveInHierarchy = !_isBuilding;
    root->SetLocalPosition(position);
    root->AttachTo(nullptr, this);
    return *root;
}

void Scene::StartServices() {
    Scenes::BuildPersistent();
    _services->Start();
}

void Scene::Build(const Builder& builder) {
    _isBuilding = true;
    if (builder) {
        builder(*this);
    }
    // Read after the builder has run, because the builder is what sets it.
    if (!_defersServices) {
        StartServices();
    }
    _isBuilding = false;
    // Walks a copy, since waking a root may add others. Those need no visit: _isBuilding is
    // already false, so AddRoot makes them active itself.
    for (Node* root : std::vector(_roots)) {
        root->_isInert = false;
        Lifecycle::Get().RefreshActivity(*root);
    }
}

void Scenes::Register(std::string name, Scene::Builder builder) {
    // A second registration under the same name replaces the first.
    PerRun<SceneBuilders>().ByName[std::move(name)] = std::move(builder);
}

void Scenes::RegisterPersistent(Scene::Builder builder) {
    PerRun<SceneBuilders>().Persistent = std::move(builder);
}

Task<Ref<Scene>> Scenes::Load(std::string name) {
    return LoadNextFrame(RunOwner(), std::move(name));
}

Scene& Scenes::LoadNow(const std::string& name) {
    const auto& builders = PerRun<SceneBuilders>().ByName;
    const auto builder = builders.find(name);
    if (builder == builders.end()) {
        throw std::invalid_argument(fmt::format("There is no scene '{}'", name));
    }
    return Create(name, builder->second);
}

Scene& Scenes::Create(std::string name, const Scene::Builder& builder) {
    Lifecycle& lifecycle = Lifecycle::Get();
    auto* scene = new Scene(std::move(name), &Persistent());
    // Persistent() has already filled the first place, so this scene comes behind it. It is
    // listed, and active if no other is, before its builder runs, so the builder can find it
    // through Scenes.
    lifecycle.LoadedScenes.emplace_back(scene);
    if (!lifecycle.ActiveScene) {
        lifecycle.ActiveScene = scene;
    }
    try {
        scene->Build(builder);
    } catch (...) {
        // A scene whose build failed goes the same way as one that is unloaded, and the caller
        // still gets the exception.
        lifecycle.Doom(*scene);
        throw;
    }
    return *scene;
}

Task<> Scenes::Unload(Ref<Scene> scene) {
    if (scene == &Persistent()) {
        throw std::logic_error("The persistent scene cannot be unloaded");
    }
    // A null Ref dooms nothing, and the task then has nothing to wait for.
    if (scene) {
        Lifecycle::Get().Doom(*scene);
    }
    return AwaitUnloading(RunOwner(), scene);
}

Scene& Scenes::Persistent() {
    auto& scenes = Lifecycle::Get().LoadedScenes;
    if (scenes.empty()) {
        scenes.emplace_back(new Scene("Persistent", nullptr));
    }
    return *scenes.front();
}

Scene& Scenes::Active() {
    Scene* active = Lifecycle::Get().ActiveScene.Get();
    // Without an active scene the one loaded last stands in. All() makes the persistent scene if
    // need be, so back() has an element.
    return active ? *active : *All().back();
}

void Scenes::SetActive(Scene& scene) {
    Lifecycle::Get().ActiveScene = scene;
}

Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : All()) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& Scenes::All() {
    Persistent();
    return Lifecycle::Get().LoadedScenes;
}

void Scenes::BuildPersistent() {
    // The builder is taken out before it runs. Build calls StartServices, which comes back here,
    // and the empty slot ends that recursion and keeps later scenes from building it again.
    if (const Scene::Builder builder = std::exchange(PerRun<SceneBuilders>().Persistent, nullptr)) {
        Persistent().Build(builder);
    }
}

}  // namespace engine
