/*
 * Binds the tools of a location under the shared interface IObjectToolService, together with their
 * libraries and the services for grouping, aiming and rotating. The libraries are initialised
 * before anything is bound, and the manager of the tools is bound last.
 */
#include "game/app/installers/tools_installer.h"

#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/activation/command_wire.h"
#include "game/functions_tools/aiming/weapon_input_service.h"
#include "game/functions_tools/dragging/drag_and_drop_tool_service.h"
#include "game/functions_tools/joints/object_grouper_service.h"
#include "game/functions_tools/joints/points/connecting_tool_point_factory.h"
#include "game/functions_tools/joints/services/connecting_tool_manager_visualizer.h"
#include "game/functions_tools/joints/services/joint_tool_services.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/functions_tools/rotation/rotation_tool_service.h"
#include "game/functions_tools/tools/cleaning_tools.h"
#include "game/functions_tools/tools/eraser_tool_service.h"
#include "game/functions_tools/tools/layer_tool_service.h"
#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/functions_tools/tools/team_member_tool_handler.h"
#include "game/input_ui/touch/interaction_merge_manager.h"

namespace plonx {

namespace {

// The fold over the comma makes one binding per type, from left to right:
// BindTools<EraserToolService, LayerToolService> binds the eraser and then the layer tool. The
// word template is required because the type that Bind returns depends on Service.
template <class... Service>
void BindTools(Container& container) {
    (container.Bind<Service>().template As<IObjectToolService>().Eager(), ...);
}

}  // namespace

void ToolsInstaller::Install(Container& container) const {
    // Runs before the binding, so whoever resolves the catalogue finds it initialised. Install is
    // const, yet it may change the libraries, since the struct holds only a reference to them.
    Libraries.Initialize();
    container.BindInstance(Libraries).As<ISpawnableToolCatalogue>();
    container.BindInstance(ManagerVisualizer);
    container.Bind<ConnectingToolPointFactory>().As<ISavableComponentFactory>();
    container.Bind<ObjectGrouperService>().Eager();

    // A tool is bound as an IObjectToolService by being named in one of these lists. The split
    // into several calls only groups them.
    BindTools<DragAndDropToolService>(container);
    BindTools<RopeToolService, SpringToolService, RigidHitchToolService, HingeHitchToolService, PhaseLinkToolService,
              CommandWireToolService, NailToolService, HingeJointToolService, StapleToolService>(container);
    BindTools<EraserToolService, LayerToolService>(container);
    BindTools<ClearAllObjectsToolFunctionHandler, ClearDeadRagdollsFunctionToolHandler,
              ClearLivingRagdollsFunctionToolHandler, ClearObjectPartsFunctionToolHandler,
              ClearWiresFunctionToolHandler>(container);
    BindTools<TeamMemberToolHandler>(container);

    container.Bind<WeaponInputService>().Eager();
    container.Bind<RotationToolService>().Eager();
    container.Bind<ObjectToolsManager>().Eager();
}

}  // namespace plonx
