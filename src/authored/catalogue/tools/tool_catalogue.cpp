/*
 * Assembles the catalogue of tools: a drag tool as the default, then one library for each group.
 * Simple tools are made here by `MakeTool`, while the joints come from `BindingTools` and
 * `ConductorTools`. `MakeToolCatalogue` fills the container and initializes it at the end, and
 * `ToolCatalogue` shares that one result with its callers.
 */
#include "authored/catalogue/tools/tool_catalogue.h"

#include "authored/catalogue/functions/markings.h"
#include "authored/catalogue/lights/lamps.h"
#include "authored/catalogue/tools/joint_tools.h"
#include "game/functions_tools/tools/tool_data.h"

namespace plonx {

namespace {

using Tools = std::vector<ToolDataContainerPtr>;

// Calls `UpdateData` itself, so a tool that needs nothing more is ready on return. A caller that
// changes fields afterwards must call it again, as `DragTool` does.
template <class Entry>
std::shared_ptr<Entry> MakeTool(std::string name, std::string_view icon) {
    auto tool = std::make_shared<Entry>();
    tool->Name = std::move(name);
    tool->UiSprite = Sprite::Load(icon);
    tool->UpdateData();
    return tool;
}

ToolDataContainerPtr DragTool() {
    const auto tool = MakeTool<DragAndDropToolDataContainer>("Drag", "icons/tool_drag");
    // Enough for the heaviest object at its largest; the spring is what a player feels.
    tool->MaxForce = 1e6f;
    tool->Frequency = 6;
    // Just under 1, the critical value for a spring: the dragged object settles quickly with
    // hardly any overshoot.
    tool->DampingRatio = 0.9f;
    // The call inside `MakeTool` ran before the three values above were set.
    tool->UpdateData();
    return tool;
}

Tools CleaningTools() {
    return {
        MakeTool<EraserToolDataContainer>("Eraser", "icons/tool_eraser"),
        MakeTool<ClearObjectPartsFunctionToolDataContainer>("Clear Debris", "icons/tool_clear_parts"),
        MakeTool<ClearDeadRagdollsFunctionToolDataContainer>("Clear Dead", "icons/tool_clear_dead"),
        MakeTool<ClearLivingRagdollsFunctionToolDataContainer>("Clear Living", "icons/tool_clear_living"),
        MakeTool<ClearWiresFunctionToolDataContainer>("Clear Joints", "icons/tool_clear_wires"),
        MakeTool<ClearAllObjectsFunctionToolDataContainer>("Clear All", "icons/tool_clear_all"),
    };
}

// Takes the name and the list by value and moves them on, so the lists built in place are not
// copied again here.
ObjectToolsLibraryPtr MakeLibrary(ToolType type, std::string name, std::string_view icon, Tools tools) {
    return std::make_shared<ObjectToolsLibrary>(Sprite::Load(icon), type, std::move(name), std::move(tools));
}

ObjectToolsLibrariesContainer MakeToolCatalogue() {
    ObjectToolsLibrariesContainer catalogue;
    catalogue.NamePanelPrefab = NamePanelPrefab();
    catalogue.GlowLightPrefab = GlowLightPrefab();
    catalogue.DefaultTool = DragTool();
    catalogue.DataLibrariesList = {
        MakeLibrary(ToolType::Cleaning, "Cleaning", "icons/tool_cleaning", CleaningTools()),
        MakeLibrary(ToolType::Binding, "Binding", "icons/tool_binding", BindingTools()),
        MakeLibrary(ToolType::Conductors, "Conductors", "icons/tool_conductors", ConductorTools()),
        MakeLibrary(ToolType::MagicTap, "Magic Tap", "icons/tool_magic_tap",
                    {MakeTool<TeamMemberToolDataContainer>("Teams", "icons/tool_team")}),
        MakeLibrary(ToolType::Scene, "Scene", "icons/tool_scene",
                    {MakeTool<LayerToolDataContainer>("Layers", "icons/tool_layer")}),
    };
    // Must follow the assignments above, so that it finds the default tool and the full list.
    catalogue.Initialize();
    return catalogue;
}

}  // namespace

// The reference is not const: what one caller changes in the catalogue, the others see.
ObjectToolsLibrariesContainer& ToolCatalogue() {
    return Once([] { return MakeToolCatalogue(); });
}

}  // namespace plonx
