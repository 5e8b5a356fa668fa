/*
 * Builds the panels that the object functions work with and passes them to one installer. The
 * object canvas comes first, because four of the panels are built inside its frame. The name
 * window is separate: it goes under the caller's window host and takes no part in the installer.
 */
#include "authored/scenes/location_functions.h"

#include "authored/catalogue/functions/markings.h"
#include "authored/screens/functions/function_panels.h"
#include "authored/screens/functions/name_window.h"
#include "game/app/installers/object_functions_managers_installer.h"

namespace plonx {

namespace {

/// Over the selection box, and below the HUD.
constexpr int PanelsSortingOrder = -5;

}  // namespace

void BuildLocationFunctions(Scene& scene, UiBuilder windows) {
    const UiBuilder screen = UiBuilder::Screen(scene.AddRoot("FunctionPanels"), PanelsSortingOrder);
    const ObjectCanvas canvas = BuildObjectCanvas(screen);
    // The resize, rotate, extend and copy-paste panels are children of the canvas frame, while the
    // temperature panel sits directly on the screen and so does not depend on the frame.
    ObjectFunctionsManagersInstaller{
        .OutlineSettings = OutlineSettings(),
        .Canvas = canvas.Canvas,
        .ResizePanel = BuildResizePanel(canvas.Frame),
        .RotatePanel = BuildRotatePanel(canvas.Frame),
        .ExtendPanel = BuildExtendPanel(canvas.Frame),
        .CopyPastePanel = BuildCopyPastePanel(canvas.Frame),
        .TemperaturePanel = BuildTemperaturePanel(screen),
    }
        .Install(scene.Services());
    BuildNameWindow(windows);
}

}  // namespace plonx
