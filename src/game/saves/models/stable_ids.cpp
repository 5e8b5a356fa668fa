#include "game/saves/models/stable_ids.h"

#include <algorithm>
#include <unordered_set>

#include "engine/storage/guid.h"
#include "game/objects/object_controller.h"
#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

/// The ids below this are left to the parts that join during play.
constexpr std::uint64_t FirstStaticId = 1000;
constexpr std::uint64_t StaticIdCount = (std::uint64_t{1} << 31U) - FirstStaticId;

/// Siblings of one name are told apart by their order among themselves.
std::string PathOfChild(const std::string& parentPath, const std::vector<Node*>& siblings, std::size_t index) {
    const std::string& name = siblings[index]->Name();
    const auto earlier = std::count_if(siblings.begin(), siblings.begin() + static_cast<std::ptrdiff_t>(index),
                                       [&name](const Node* sibling) { return sibling->Name() == name; });
    return earlier == 0 ? fmt::format("{}/{}", parentPath, name) : fmt::format("{}/{}#{}", parentPath, name, earlier);
}

/// A second part of one class on a node finds the id taken, and so gets the next one in that class's own sequence.
void MapPart(ModelProvider& provider, Component& part, std::string_view pathFromProvider) {
    const std::string key = fmt::format("{}:{}", pathFromProvider, part.ClassName());
    for (std::uint64_t attempt = 0;; ++attempt) {
        const auto id = static_cast<int>(FirstStaticId + StableHash(key, attempt) % StaticIdCount);
        if (!FindMapped(provider.staticMappedComponentList, id)) {
            provider.staticMappedComponentList.push_back({id, part});
            return;
        }
    }
}

class IdAssigner {
public:
    /// `ownerPathLength` is how much of the path leads to the node of `owner`, the nearest provider above.
    void Visit(Node& node, const std::string& path, ModelProvider* owner, std::size_t ownerPathLength) {
        if (ModelProvider* provider = node.GetComponent<ModelProvider>()) {
            Prepare(*provider, path);
            if (owner) {
                owner->MappedChildProviders.push_back({provider->uniqueInternalId, provider});
            }
            owner = provider;
            ownerPathLength = path.size();
        }
        for (const auto& component : node.Components()) {
            if (owner && component->As<ISavableComponent>()) {
                MapPart(*owner, *component, std::string_view(path).substr(ownerPathLength));
            }
        }
        for (std::size_t i = 0; i < node.Children().size(); ++i) {
            Visit(*node.Children()[i], PathOfChild(path, node.Children(), i), owner, ownerPathLength);
        }
    }

private:
    void Prepare(ModelProvider& provider, const std::string& path) {
        if (!provider.objectController) {
            provider.objectController = provider.GetNode().GetComponentInParent<ObjectController>();
        }
        provider.staticMappedComponentList.clear();
        provider.MappedChildProviders.clear();
        for (std::string key = path; !TryTake(provider.uniqueInternalId); key += '+') {
            provider.uniqueInternalId = GuidOf(key);
        }
    }

    bool TryTake(const std::string& id) { return !id.empty() && _takenIds.insert(id).second; }

    std::unordered_set<std::string> _takenIds;
};

}  // namespace

void AssignStableIds(Node& root, std::string_view templateId) {
    IdAssigner().Visit(root, std::string(templateId), nullptr, 0);
}

}  // namespace plonx
