/*
 * Records the objects that a location starts with in one LocationPreset, which the constructor
 * adds on a child of the root. Place returns a node for each object, and the other methods take
 * those nodes to link two objects.
 */
#include "authored/locations/preset_builder.h"

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/tools/tool_catalogue.h"
#include "game/functions_tools/joints/spawnable_tool_data_container.h"

namespace plonx {

namespace {

std::shared_ptr<SpawnableConnectingToolDataContainer> ConnectingTool(const std::string& name) {
    for (const ToolDataContainerPtr& tool : ToolCatalogue().GetDataByType(ToolType::Binding)) {
        // Yields null for a binding tool of another type, so a matching name alone is not enough.
        auto connecting = std::dynamic_pointer_cast<SpawnableConnectingToolDataContainer>(tool);
        if (connecting && connecting->Name == name) {
            return connecting;
        }
    }
    throw std::out_of_range(fmt::format("No tool named '{}' connects two objects", name));
}

}  // namespace

PresetBuilder::PresetBuilder(Node& root) : _preset(root.AddChild("Preset").AddComponent<LocationPreset>()) {}

Node& PresetBuilder::Place(const std::string& id, Vec2 position, float scale) {
    Node& placeholder = _preset.GetNode().AddChild(id, position);
    placeholder.SetActive(false);
    // The position is stored here as well as on the inactive placeholder, with a z of 0.
    _preset.Data.push_back(
        {.Object = placeholder, .OriginalData = CatalogueEntry(id), .Position = {position, 0}, .Scale = Vec3(scale)});
    return placeholder;
}

void PresetBuilder::Join(const std::string& tool, Node& first, Node& second) {
    _preset.ConnectionData.push_back({{first}, {second}, ConnectingTool(tool)});
}

void PresetBuilder::PassThroughEachOther(Node& first, Node& second) {
    _preset.CollisionData.push_back({first, second});
}

}  // namespace plonx
