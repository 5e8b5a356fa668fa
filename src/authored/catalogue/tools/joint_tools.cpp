/*
 * Makes the tools that join objects or pass something between them, each a data container together
 * with the template of the joint it places. Both lists go through `DrawnTool` or `TappedTool`,
 * which hand `MakeJointTool` a function that builds the parts peculiar to that joint.
 * `MakeJointTool` fills in what the two kinds share and makes the template; its caller then sets
 * fields of its own, if it has them, and ends with `UpdateData`. The template refers back to its
 * tool through a weak pointer.
 */
#include "authored/catalogue/tools/joint_tools.h"

#include "authored/catalogue/building/object_sheet.h"
#include "authored/catalogue/functions/function_presets.h"
#include "authored/catalogue/tools/joint_objects.h"
#include "game/functions_tools/joints/spawnable_tool_data_container.h"

namespace plonx {

namespace {

/// What every joint tool has.
struct JointSheet {
    /// Saves hold it: never change it.
    std::string Id;
    std::string Name;
    std::string Icon;
    std::string PathForTutorial;
};

// Returns the concrete type and not the base pointer, so that `DrawnTool` can still set the fields
// of a line on it. It leaves `UpdateData` to the caller, as the entry is not complete yet.
template <class Entry>
std::shared_ptr<Entry> MakeJointTool(const JointSheet& sheet, std::function<void(ObjectBuilder&)> build) {
    const auto tool = std::make_shared<Entry>();
    tool->Id = sheet.Id;
    tool->Name = sheet.Name;
    tool->UiSprite = Sprite::Load(sheet.Icon);
    tool->PathForTutorial = sheet.PathForTutorial;

    // The tool holds the template and the template holds this function. A shared pointer to the
    // tool in here would close a ring, and neither would ever be freed.
    const auto buildObject = [build = std::move(build), entry = std::weak_ptr(tool)](ObjectBuilder& object) {
        BuildJointObject(object);
        build(object);
        // Comes after both building steps, since the controller must already be on the object,
        // whichever of them adds it.
        object.Get<SpawnableToolController>().dataContainer = entry;
    };
    tool->FunctionsPreset = ToolFunctions();
    tool->Prefab = MakeObjectTemplate({.Id = sheet.Id, .Name = sheet.Name, .Build = buildObject, .IsBare = true}, tool);
    return tool;
}

template <class Entry>
ToolDataContainerPtr TappedTool(const JointSheet& sheet, const char* picture) {
    // Only the pointer is captured, and the function outlives this call. The picture's name must
    // therefore last as long as the template, as a string literal does.
    const auto tool = MakeJointTool<Entry>(sheet, [picture](ObjectBuilder& pin) { BuildPin(pin, picture); });
    tool->UpdateData();
    return tool;
}

template <class Entry>
ToolDataContainerPtr DrawnTool(const JointSheet& sheet, const LinkLook& look) {
    // The look is copied, but its names are still bare pointers, so they too must be literals or
    // live as long.
    const auto tool = MakeJointTool<Entry>(sheet, [look](ObjectBuilder& link) { BuildLink(link, look); });
    // Repeats along the joint's length, so that a long joint shows more of the pattern instead of
    // a stretched one.
    tool->RenderMaterial.Pattern = Sprite::Load(look.Pattern, {.Wrap = TextureWrap::RepeatX});
    tool->LineWidth = look.Width;
    tool->Animate = look.Shape != LinkShape::Straight;
    // A sagging joint starts with segments of 0.08, so a length of 0.8 takes ten of them. A bridge
    // is animated too, but shares the 0.2 of the straight joints, which makes four.
    tool->InitialSegmentLenght = look.Shape == LinkShape::Sagging ? 0.08f : 0.2f;
    tool->ColliderSimplifyTolerance = 0.02f;
    // Runs last, when the line's fields have their values.
    tool->UpdateData();
    return tool;
}

}  // namespace

// Each call makes new tools. A look that names no shape is straight, as for the spring and the two
// hitches.
std::vector<ToolDataContainerPtr> BindingTools() {
    return {
        DrawnTool<RopeToolDataContainer>(
            {"6f1c9a52-3d7e-4b08-9c41-a2e5d8f07b13", "Steel Rope", "icons/tool_steel_rope", "steelropemode"},
            {.Pattern = "joints/rope",
             .Width = 0.025f,
             .Shape = LinkShape::Sagging,
             .Start = "joints/eye",
             .HitPoints = 150}),
        DrawnTool<RopeToolDataContainer>(
            {"b84e27d0-95af-4c63-8e1b-07c3f6a9d245", "Rope Bridge", "icons/tool_rope_bridge", "ropebridgemode"},
            {.Pattern = "joints/planks",
             .Width = 0.06f,
             .IsOutlined = false,
             .Shape = LinkShape::Bridge,
             .Start = "joints/knot",
             .HitPoints = 300}),
        DrawnTool<SpringToolDataContainer>(
            {"2a7d5e19-c064-47f2-b3a8-91e4c05d6f87", "Spring Hitch", "icons/tool_spring_hitch", "springhitchmode"},
            {.Pattern = "joints/coil", .Width = 0.09f, .IsOutlined = false, .Start = "joints/eye", .HitPoints = 150}),
        DrawnTool<RigidHitchToolDataContainer>(
            {"d9305b6c-7e21-4a9d-85f0-3bc8a1e472d6", "Rigid Hitch", "icons/tool_rigid_hitch", "rigidhitchmode"},
            {.Pattern = "joints/strut", .Width = 0.045f, .Start = "joints/bolt", .HitPoints = 600}),
        DrawnTool<HingeHitchToolDataContainer>(
            {"48c6f0a3-1b9d-4e75-a6c2-e07f93b5d181", "Hinge Hitch", "icons/tool_hinge_hitch", "hingehitchmode"},
            {.Pattern = "joints/rod", .Width = 0.035f, .Start = "joints/pivot", .HitPoints = 600}),
        TappedTool<NailToolDataContainer>(
            {"e15a83f7-62c0-49be-97d4-5a0b2c8e6f39", "Nail Pin", "icons/tool_nail_pin", "nailpinmode"}, "joints/nail"),
        TappedTool<HingeJointToolDataContainer>(
            {"73b2d4e8-af56-401c-bc97-d61e08f3a5c4", "Hinge Joint", "icons/tool_hinge_joint", "hingejointmode"},
            "joints/hinge"),
        TappedTool<StapleToolDataContainer>(
            {"0c9f61b4-58e3-4d2a-8f7b-c4a7e29d1508", "Staple", "icons/tool_staple", "staplemode"}, "joints/staple"),
    };
}

// The wire is the one joint here with different ends, a plug and a socket. The passthrough link
// leaves out its hit points, and the zero is what makes it immaterial.
std::vector<ToolDataContainerPtr> ConductorTools() {
    return {
        DrawnTool<CommandWireDataContainer>({"95e8c7a1-04db-4f36-a15e-6b3d7f20c9e2", "Activation Wire",
                                             "icons/tool_activation_wire", "activationwiremode"},
                                            {.Pattern = "joints/wire",
                                             .Width = 0.018f,
                                             .Shape = LinkShape::Sagging,
                                             .Start = "joints/plug",
                                             .End = "joints/socket",
                                             .HitPoints = 30}),
        DrawnTool<PhaseLinkDataContainer>(
            {"c3470d9e-b812-46a5-9e0c-82f5a6b1d73f", "Passthrough Link", "icons/tool_passthrough_link",
             "passthroughlinkmode"},
            {.Pattern = "joints/dashes", .Width = 0.04f, .IsOutlined = false, .Start = "joints/orb"}),
    };
}

}  // namespace plonx
