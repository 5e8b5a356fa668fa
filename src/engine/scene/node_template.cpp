/*
 * Turns a template into a tree of nodes by running its builder on a fresh inert root. A template
 * keeps one such tree for itself, made on first request, and the list here frees those trees at
 * the end of the run. Instances go through the container of the scene that they are placed in.
 */
#include "engine/scene/node_template.h"

#include "engine/core/per_run.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Frees the prototypes when the run ends. One may hold an asset that leads back to its own template.
struct Prototypes {
    ~Prototypes() {
        for (const auto& [prototype, holder] : Built) {
            if (prototype) {
                // A null Ref means the tree is gone, perhaps with its template, so the holder must
                // not be read. The holder is emptied before the tree is freed, since freeing it
                // may destroy the template around it.
                std::exchange(*holder, nullptr).reset();
            }
        }
    }

    std::vector<std::pair<Ref<Node>, std::unique_ptr<Node>*>> Built;
};

}  // namespace

NodeTemplate::NodeTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

NodeTemplate::~NodeTemplate() = default;

Node& NodeTemplate::Prototype() const {
    if (!_prototype) {
        _prototype = Build(_name);
        // The address of the member stays valid, because a template can be neither copied nor
        // moved.
        PerRun<Prototypes>().Built.emplace_back(*_prototype, &_prototype);
    }
    return *_prototype;
}

std::unique_ptr<Node> NodeTemplate::Build(std::string name) const {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    // Set before the builder runs, so that it works on a root that is already inert.
    root->_isInert = true;
    _builder(*root);
    return root;
}

TemplatePtr MakeTemplate(std::string name, NodeTemplate::Builder builder) {
    return std::make_shared<const NodeTemplate>(std::move(name), std::move(builder));
}

Node& Instantiate(const TemplatePtr& nodeTemplate, Node& parent) {
    if (!parent.GetScene()) {
        throw std::logic_error("Nothing can be instantiated in a tree that is in no scene: use NodeTemplate::BuildOn");
    }
    return Instantiate(nodeTemplate, *parent.GetScene(), {.Parent = &parent});
}

Node& Instantiate(const TemplatePtr& nodeTemplate, Scene& scene, const Placement& placement) {
    return scene.Services().Instantiate(nodeTemplate, placement);
}

}  // namespace engine
