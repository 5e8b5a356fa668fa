/*
 * Gives the tools their catalogue and a line for previewing connections, and installs both. The
 * line's look is set once here, and the visualizer on the same node holds the reference to it.
 */
#include "authored/scenes/location_tools.h"

#include "authored/catalogue/tools/tool_catalogue.h"
#include "authored/screens/kit/theme.h"
#include "game/app/installers/tools_installer.h"
#include "game/functions_tools/joints/services/connecting_tool_manager_visualizer.h"

namespace plonx {

namespace {

ConnectingToolManagerVisualizer& BuildPreviewLine(Node& node) {
    auto& line = node.AddComponent<LineRenderer>();
    line.Width = 0.025f;
    // Both ends share one colour, so the line shows no gradient, unlike the aiming line of the
    // weapons.
    line.StartColor = line.EndColor = theme::Accent;
    line.OutlineWidth = 0.01f;
    line.OutlineColor = theme::Ink;
    line.RoundCaps = true;
    line.Material = Material::Unlit();
    // The overlay layer keeps the preview apart from the aiming line, which is drawn in the
    // effects layer.
    line.SortingLayer = SortingLayer::Overlay;

    auto& visualizer = node.AddComponent<ConnectingToolManagerVisualizer>();
    visualizer.LineRenderer = line;
    return visualizer;
}

}  // namespace

void BuildLocationTools(Scene& scene) {
    ToolsInstaller{ToolCatalogue(), BuildPreviewLine(scene.AddRoot("ToolPreviewLine"))}.Install(scene.Services());
}

}  // namespace plonx
