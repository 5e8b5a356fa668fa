#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/node_template.h"

namespace engine {

template <class T>
class Binding;

/// The services of a scene. What it cannot answer it asks of its parent.
///
/// A service is a plain class whose constructor takes references to other services (or to the `Container`). It may
/// have a public `Construct(Container&)`, called once it can itself be resolved, which is how a cycle is broken; a
/// public `Initialize()`, which makes it eager and is called when all eager services exist; and a public `Dispose()`,
/// called when the scene is unloaded, newest service first and before anything is freed.
class Container final : public Object {
public:
    Container(Scene& scene, Container* parent);
    ~Container() override;

    Scene& GetScene() const { return _scene; }
    Container* Parent() const { return _parent; }

    /// One `T`, made on first request. The extra arguments come first in its constructor; the rest are resolved.
    template <class T, class... Extra>
    Binding<T> Bind(Extra... extra) {
        return BindFactory<T>([extra...](Container& container) { return container.Create<T>(extra...); });
    }

    /// One `T`, made on first request by a function that takes the container and returns an owning pointer.
    template <class T, class Factory>
    Binding<T> BindFactory(Factory factory) {
        Provider& provider = AddProvider(TypeName<T>());
        provider.Make = [factory](Container& container) {
            return std::shared_ptr<void>(std::shared_ptr<T>(factory(container)));
        };
        if constexpr (requires(T& service) { service.Construct(*this); }) {
            provider.Construct = [](void* service, Container& container) {
                static_cast<T*>(service)->Construct(container);
            };
        }
        if constexpr (requires(T& service) { service.Initialize(); }) {
            provider.Initialize = [](void* service) { static_cast<T*>(service)->Initialize(); };
            provider.IsEager = true;
        }
        if constexpr (requires(T& service) { service.Dispose(); }) {
            provider.Dispose = [](void* service) { static_cast<T*>(service)->Dispose(); };
        }
        return Binding<T>(*this, provider).template As<T>();
    }

    /// Something that outlives the container or goes with its scene. A component is injected before it is handed out.
    template <class T>
    Binding<T> BindInstance(T& instance) {
        Provider& provider = AddProvider(TypeName<T>());
        provider.Instance = const_cast<std::remove_const_t<T>*>(&instance);
        if constexpr (std::is_base_of_v<Component, T>) {
            provider.BoundComponent = &instance;
        }
        return Binding<T>(*this, provider).template As<T>();
    }

    /// A shared asset, which the container keeps alive. It is resolved as a plain `T`.
    template <class T>
    Binding<T> BindShared(std::shared_ptr<T> asset) {
        Binding<T> binding = BindInstance(*asset);
        _assets.push_back(std::move(asset));
        return binding;
    }

    /// The newest binding of `T`, or null. `T` may be incomplete.
    template <class T>
    T* TryResolve() {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>) {
            return this;
        } else {
            return static_cast<T*>(Find(KeyOfType<T>()));
        }
    }

    /// As `TryResolve`, but throws an error that names the type.
    template <class T>
    T& Resolve() {
        T* service = TryResolve<T>();
        if (!service) {
            ThrowMissing(TypeName<T>());
        }
        return *service;
    }

    /// Everything bound as `T`, in binding order, this container's before its parent's.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> services;
        for (void* service : FindAll(KeyOfType<T>())) {
            services.push_back(static_cast<T*>(service));
        }
        return services;
    }

    /// Resolves into pointer members: `container.Fill(_tracker, _spawner);`
    template <class... T>
    void Fill(T*&... members) {
        ((members = &Resolve<T>()), ...);
    }

    /// A new, unbound `T`, constructed as by `Bind`.
    template <class T, class... Extra>
    std::unique_ptr<T> Create(Extra&&... extra) {
        return CreateWith<T>(std::index_sequence<>(), std::forward<Extra>(extra)...);
    }

    /// Builds an instance in this container's scene (or under the parent), injects all of it, then wakes it.
    Node& Instantiate(const TemplatePtr& nodeTemplate, const Placement& placement = {});

    /// Adds a component, which on an active node wakes first, and injects it.
    template <class T, class... Args>
    T& AddComponent(Node& node, Args&&... args) {
        T& component = node.AddComponent<T>(std::forward<Args>(args)...);
        Inject(component);
        return component;
    }

    /// Calls `Construct` on what has not been injected yet.
    void Inject(Component& component);
    void Inject(Node& tree);

private:
    template <class T>
    friend class Binding;
    friend class Lifecycle;
    friend class Scene;

    static constexpr std::size_t MaxDependencies = 20;

    struct Provider {
        std::string_view Name;
        std::function<std::shared_ptr<void>(Container&)> Make;
        void (*Construct)(void*, Container&) = nullptr;
        void (*Initialize)(void*) = nullptr;
        void (*Dispose)(void*) = nullptr;
        void* Instance = nullptr;
        std::shared_ptr<void> Owned;
        Ref<Component> BoundComponent;
        bool IsEager = false;
        bool IsBeingMade = false;
    };

    /// A provider seen as one of its types.
    struct View {
        Provider* Source;
        void* (*Cast)(void*);
    };

    /// Converts to a reference to any service but the one being made, which keeps copy constructors out of it.
    template <class Made, std::size_t>
    struct Dependency {
        Container& Source;

        template <class T>
            requires(!std::is_same_v<std::remove_cv_t<T>, Made>)
        operator T&() const {
            return Source.Resolve<T>();
        }
    };

    template <class T, std::size_t... Index, class... Extra>
    std::unique_ptr<T> CreateWith(std::index_sequence<Index...>, Extra&&... extra) {
        if constexpr (std::is_constructible_v<T, Extra..., Dependency<T, Index>...>) {
            return std::unique_ptr<T>(new T(std::forward<Extra>(extra)..., Dependency<T, Index>{*this}...));
        } else if constexpr (sizeof...(Index) < MaxDependencies) {
            return CreateWith<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Extra>(extra)...);
        } else {
            static_assert(sizeof(T) == 0, "No public constructor takes the extra arguments and then only references");
        }
    }

    Provider& AddProvider(std::string_view name);
    void AddView(TypeKey key, View view);
    void* Provide(Provider& provider);
    void* Find(TypeKey key);
    std::vector<void*> FindAll(TypeKey key);
    [[noreturn]] void ThrowMissing(std::string_view type) const;
    void Start();
    void DisposeServices();
    void FreeServices();

    Scene& _scene;
    Container* _parent;
    std::vector<std::unique_ptr<Provider>> _providers;
    std::unordered_map<TypeKey, std::vector<View>> _views;
    std::vector<Provider*> _made;
    std::vector<std::shared_ptr<const void>> _assets;
    bool _isStarted = false;
};

/// Refines what was just bound: `container.Bind<RopeToolService>().As<IToolService>().Eager();`
template <class T>
class Binding {
public:
    /// Also answers requests for these bases or interfaces.
    template <class... Base>
    Binding As() {
        (_container.AddView(KeyOfType<Base>(), {&_provider, &CastTo<Base>}), ...);
        return *this;
    }

    /// Made when the container starts, in binding order.
    Binding Eager() {
        _provider.IsEager = true;
        return *this;
    }

private:
    friend class Container;

    Binding(Container& container, Container::Provider& provider) : _container(container), _provider(provider) {}

    template <class Base>
    static void* CastTo(void* instance) {
        return static_cast<std::remove_const_t<Base>*>(static_cast<std::remove_const_t<T>*>(instance));
    }

    Container& _container;
    Container::Provider& _provider;
};

}  // namespace engine
