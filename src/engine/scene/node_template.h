#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// Where an instance goes. What is not given stays as the template has it, local to the parent.
struct Placement {
    Node* Parent = nullptr;
    std::optional<Vec2> Position;
    std::optional<float> Rotation;
};

/// A named recipe for a tree of nodes. Templates are shared and compare by identity. An instance is named
/// "<name>(Clone)".
class NodeTemplate {
public:
    using Builder = std::function<void(Node& root)>;

    NodeTemplate(std::string name, Builder builder);
    ~NodeTemplate();

    const std::string& Name() const { return _name; }

    /// The tree for code that reads authored fields: built once, and never injected, woken or put in a scene.
    Node& Prototype() const;

    /// Builds the tree on a node of another tree that is being built.
    void BuildOn(Node& root) const { _builder(root); }

private:
    friend class Container;

    std::unique_ptr<Node> Build(std::string name) const;

    std::string _name;
    Builder _builder;
    mutable std::unique_ptr<Node> _prototype;
};

using TemplatePtr = std::shared_ptr<const NodeTemplate>;

TemplatePtr MakeTemplate(std::string name, NodeTemplate::Builder builder);

/// Builds, injects and wakes an instance, through the container of the parent's scene.
Node& Instantiate(const TemplatePtr& nodeTemplate, Node& parent);

/// The same in a given scene, which is usually that of the caller's node. See also `Container::Instantiate`.
Node& Instantiate(const TemplatePtr& nodeTemplate, Scene& scene, const Placement& placement = {});

}  // namespace engine
