#include "authored/scenes/location_tools.h"

#include "authored/catalogue/tools/tool_catalogue.h"
#include "game/app/installers/tools_installer.h"

namespace plonx {

void BuildLocationTools(Scene& scene) {
    ToolsInstaller{ToolCatalogue()}.Install(scene.Services());
}

}  // namespace plonx
