/*
 * Makes a scene's services on demand and takes them down again. A request finds the newest view of
 * a type key here, or else asks the parent, and Provide turns that view's provider into an
 * instance, which later requests share. Start injects the scene's nodes, makes the eager services
 * and then initializes, in that order. _made lists services as their factories finish, so what a
 * constructor resolved stands before it, and both disposing and freeing walk the list backwards.
 */
#include "engine/injection/container.h"

#include <fmt/format.h>

#include "engine/scene/lifecycle.h"

namespace engine {

Container::Container(Scene& scene, Container* parent) : _scene(scene), _parent(parent) {}

Container::~Container() {
    FreeServices();
}

Node& Container::Instantiate(const TemplatePtr& nodeTemplate, const Placement& placement) {
    if (!nodeTemplate) {
        throw std::invalid_argument("There is no template to instantiate");
    }
    Node& root = *nodeTemplate->Build(nodeTemplate->Name() + "(Clone)").release();
    root.AttachTo(placement.Parent, placement.Parent ? placement.Parent->GetScene() : &_scene);
    if (placement.Position) {
        root.SetPosition(*placement.Position);
    }
    if (placement.Rotation) {
        root.SetRotation(*placement.Rotation);
    }
    try {
        Inject(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root._isInert = !root.Parent() && _scene._isBuilding;
    Lifecycle::Get().RefreshActivity(root);
    return root;
}

void Container::Inject(Component& component) {
    // The flag is set before the call, so a component reached again from its own Construct is not
    // constructed twice.
    if (!std::exchange(component._isInjected, true)) {
        component.Construct(*this);
    }
}

void Container::Inject(Node& tree) {
    tree.ForEachNode([this](Node& node) {
        // An index, with the size read anew each time, still works if Construct adds components to
        // this node, and reaches the new ones too.
        for (std::size_t i = 0; i < node.Components().size(); ++i) {
            Inject(*node.Components()[i]);
        }
    });
}

Container::Provider& Container::AddProvider(std::string_view name) {
    return *_providers.emplace_back(new Provider{.Name = name});
}

void Container::AddView(TypeKey key, View view) {
    _views[key].push_back(view);
}

void* Container::Provide(Provider& provider) {
    if (provider.BoundComponent.Identity() != Handle{}) {
        Inject(*provider.BoundComponent);
    }
    if (provider.Instance) {
        return provider.Instance;
    }
    // Instance is still null while Make runs, so coming back here means a cycle: A's constructor
    // asks for B, B's asks for A, and the second Provide of A throws.
    if (std::exchange(provider.IsBeingMade, true)) {
        throw std::logic_error(
            fmt::format("{} depends on itself: resolve a link of the cycle in Construct", provider.Name));
    }
    try {
        provider.Owned = provider.Make(*this);
    } catch (...) {
        provider.IsBeingMade = false;
        throw;
    }
    // The instance is recorded before Construct runs, so a service made from there can already
    // resolve this one.
    provider.Instance = provider.Owned.get();
    _made.push_back(&provider);
    if (provider.Construct) {
        provider.Construct(provider.Instance, *this);
    }
    return provider.Instance;
}

void* Container::Find(TypeKey key) {
    const auto views = _views.find(key);
    if (views == _views.end()) {
        return _parent ? _parent->Find(key) : nullptr;
    }
    const View view = views->second.back();
    return view.Cast(Provide(*view.Source));
}

std::vector<void*> Container::FindAll(TypeKey key) {
    std::vector<void*> services;
    for (Container* container = this; container; container = container->_parent) {
        const auto views = container->_views.find(key);
        // The conditional yields a copy of the list, so a factory that binds more of this type
        // does not disturb the loop.
        for (const View& view : views == container->_views.end() ? std::vector<View>() : views->second) {
            services.push_back(view.Cast(container->Provide(*view.Source)));
        }
    }
    return services;
}

void Container::ThrowMissing(std::string_view type) const {
    throw std::logic_error(fmt::format("Nothing is bound as {} in the scene '{}'", type, _scene.Name()));
}

void Container::Start() {
    if (std::exchange(_isStarted, true)) {
        throw std::logic_error(fmt::format("The services of the scene '{}' have already started", _scene.Name()));
    }
    for (std::size_t i = 0; i < _scene.Roots().size(); ++i) {
        Inject(*_scene.Roots()[i]);
    }
    for (std::size_t i = 0; i < _providers.size(); ++i) {
        if (_providers[i]->IsEager) {
            Provide(*_providers[i]);
        }
    }
    for (std::size_t i = 0; i < _providers.size(); ++i) {
        if (Provider& provider = *_providers[i]; provider.Initialize) {
            provider.Initialize(Provide(provider));
        }
    }
}

void Container::DisposeServices() {
    // Bound instances never enter this list, so they are not disposed here.
    for (std::size_t i = _made.size(); i-- > 0;) {
        if (Provider& provider = *_made[i]; provider.Dispose) {
            Errors::Guard(provider.Name, [&] { provider.Dispose(provider.Instance); });
        }
    }
}

void Container::FreeServices() {
    _views.clear();
    // A second call finds the list empty, so the destructor may follow an earlier call.
    for (; !_made.empty(); _made.pop_back()) {
        _made.back()->Owned.reset();
    }
}

}  // namespace engine
