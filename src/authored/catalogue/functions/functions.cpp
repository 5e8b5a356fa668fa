/*
 * Makes the entries that the menus show: a name, an icon, a description and, for some, the
 * settings of the function behind them. The helpers build on each other: Function fills in the
 * basics, Toggle adds a name for the on state, and Panel adds what is blocked and disabled.
 * Resizing, Expanding and the two animation helpers then add the settings of one family. Each
 * public function wraps its maker in Once, so the first call makes the entry and later calls
 * return the same one. A change to an entry therefore reaches all menus that hold it.
 */
#include "authored/catalogue/functions/functions.h"

#include <fmt/format.h>

#include "authored/catalogue/living/ragdoll_animations.h"
#include "game/functions_tools/functions/function_data.h"

namespace plonx {

namespace {

using enum EnumDirection;
using Blockers = FunctionBlockersFlags;

/// The two-finger turn shows its angle on the canvas that every panel uses.
constexpr Blockers BesidePanel = Blockers::BlockRotation | Blockers::BlockMultiSelect;
/// A finger on a handle does nothing else.
constexpr Blockers BesideHandles = BesidePanel | Blockers::BlockMoveTool | Blockers::BlockCameraMove;

/// `icon` is the part of a name in `assets/art/icons` that follows "function_".
template <class Data>
std::shared_ptr<Data> Function(std::string name, std::string_view icon, std::string description) {
    // The result keeps its concrete type, so that callers can set fields of `Data`, such as a
    // direction, before it becomes a FunctionDataPtr. The icon "flip" is loaded from
    // "icons/function_flip".
    auto data = std::make_shared<Data>();
    data->Name = std::move(name);
    data->UiSprite = Sprite::Load(fmt::format("icons/function_{}", icon));
    data->Description = std::move(description);
    return data;
}

/// A property of the object, which stays as it is when the object is deselected.
template <class Data>
std::shared_ptr<Data> Toggle(std::string name, std::string nameWhileOn, std::string_view icon,
                             std::string description) {
    // Only the name gets a second form here. The icon and the description serve both states, so
    // they have to suit both.
    auto data = Function<Data>(std::move(name), icon, std::move(description));
    data->AlternativeName = std::move(nameWhileOn);
    return data;
}

/// A panel or a window, which anything else closes.
template <class Data>
std::shared_ptr<Data> Panel(const std::string& name, std::string_view icon, std::string description,
                            Blockers blockers) {
    // A panel is called the same whether it is open or closed, so the name is passed twice. That
    // is why it is copied here and not moved.
    auto data = Toggle<Data>(name, name, icon, std::move(description));
    data->OnActivatedBlockers = blockers;
    // Sets a panel apart from a toggle, which keeps the default flags and so outlasts the
    // selection.
    data->DisableFlags = ToolDisableFlags::All;
    return data;
}

// Changes the entry it is given and returns the same pointer, so it can be wrapped round a maker.
// Use it while the entry is being made, not on one that is already shared.
FunctionDataPtr WhileAlive(FunctionDataPtr data) {
    data->TargetObjectVitalState = ObjectTargetVitalState::Alive;
    return data;
}

// Resize and ResizeEvenly both come from here under one name and icon, so the user sees a single
// function. They differ only in their handles and limits, and a menu holds one of the two.
FunctionDataPtr Resizing(std::vector<EnumDirection> handles, float minScale, float maxScale) {
    const auto data = Panel<ResizeFunctionData>("Resize", "resize", "Drag a handle to change its size.", BesideHandles);
    data->SupportedDirections = std::move(handles);
    // On a screen that is 1080 high, the edge of an object of one unit then keeps up with the finger.
    data->InputMultTouch = 0.0037f;
    // Mouse and touch share one factor, so a change to the value above affects both.
    data->InputMultMouse = data->InputMultTouch;
    data->MinScale = minScale;
    data->MaxScale = maxScale;
    return data;
}

// Extend and Copy differ in data type and spacing but offer the same four directions. Diagonals
// are left out.
template <class Data>
FunctionDataPtr Expanding(const std::string& name, std::string_view icon, std::string description, float spacing) {
    const auto data = Panel<Data>(name, icon, std::move(description), BesidePanel);
    data->SupportedDirections = {Right, Left, Up, Down};
    data->SpawnOffset = spacing;
    return data;
}

// Two prefixes are added in turn: "walk" becomes "animation_walk" here and
// "icons/function_animation_walk" in Function.
FunctionDataPtr Animation(RagdollAnimationId id, std::string name, std::string_view icon) {
    const auto data = Function<CharacterAnimationFunctionData>(std::move(name), fmt::format("animation_{}", icon),
                                                               "Tells the character what to do.");
    data->RagdollAnimationContainer = RagdollAnimation(id);
    return WhileAlive(data);
}

// The icon path is made as for characters, so both kinds share the pictures for "walk" and "idle".
FunctionDataPtr AnimalAnimation(Animations animation, std::string name, std::string_view icon) {
    const auto data = Function<AnimalAnimationFunctionData>(std::move(name), fmt::format("animation_{}", icon),
                                                            "Tells the animal what to do.");
    data->AnimationType = animation;
    return WhileAlive(data);
}

}  // namespace

// As with the other toggles, the name tells what a tap will do: "Activate" while it is off,
// "Deactivate" while it is on.
FunctionDataPtr functions::Activate() {
    return Once(
        [] { return Toggle<ActivateFunctionData>("Activate", "Deactivate", "activate", "Switches it on or off."); });
}

// Driving right and driving left are two entries of one type, told apart by MoveDirection. Each
// has its own "Stop" as the name while it is on.
FunctionDataPtr functions::DriveRight() {
    return Once([] {
        const auto data = Toggle<TransportMoveDirectionToggleFunctionData>("Drive Right", "Stop", "drive_right",
                                                                           "Drives it to the right, or stops it.");
        data->MoveDirection = Right;
        return WhileAlive(data);
    });
}

FunctionDataPtr functions::DriveLeft() {
    return Once([] {
        const auto data = Toggle<TransportMoveDirectionToggleFunctionData>("Drive Left", "Stop", "drive_left",
                                                                           "Drives it to the left, or stops it.");
        data->MoveDirection = Left;
        return WhileAlive(data);
    });
}

// BesidePanel blocks turning and multiple selection but neither the move tool nor the camera,
// unlike the blockers of Resize and Rotate.
FunctionDataPtr functions::Equipment() {
    return Once([] {
        return WhileAlive(Panel<ChangeEquipmentFunctionData>("Equipment", "equipment",
                                                             "Dresses and arms the character.", BesidePanel));
    });
}

FunctionDataPtr functions::Flip() {
    return Once([] { return Function<FlipFunctionData>("Flip", "flip", "Makes it face the other way."); });
}

FunctionDataPtr functions::CameraFollow() {
    return Once([] {
        return Toggle<CameraFollowToggleFunctionData>("Follow", "Unfollow", "camera_follow", "Keeps it in view.");
    });
}

FunctionDataPtr functions::Destroy() {
    return Once([] { return Function<DestroyFunctionData>("Delete", "destroy", "Removes it."); });
}

FunctionDataPtr functions::Glow() {
    return Once(
        [] { return Toggle<GlowLightFunctionData>("Glow", "Stop Glowing", "glow", "Makes it light up the dark."); });
}

// On top of what the resize handles block, this stops the camera's zoom, so five gestures are
// blocked while the knob is out.
FunctionDataPtr functions::Rotate() {
    return Once([] {
        return Panel<RotateFunctionData>("Rotate", "rotate", "Drag the knob round it.",
                                         BesideHandles | Blockers::BlockCameraZoom);
    });
}

// The four side handles come with the four corners, so width and height can change separately.
// MayBeStretched decides who gets this one.
FunctionDataPtr functions::Resize() {
    return Once([] { return Resizing({Right, Left, Up, Down, TopRight, TopLeft, DownRight, DownLeft}, 0.25f, 10); });
}

// Without side handles, the range is narrower too: 0.5 to 4 instead of 0.25 to 10.
FunctionDataPtr functions::ResizeEvenly() {
    return Once([] { return Resizing({TopRight, TopLeft, DownRight, DownLeft}, 0.5f, 4); });
}

// A block is 1 by 1, so a spacing of 1 sets the next one flush against it.
FunctionDataPtr functions::Extend() {
    return Once([] { return Expanding<ExtendFunctionData>("Extend", "extend", "Builds it up, block by block.", 1); });
}

// The spacing is a little more than the 1 of Extend, so that a copy does not sit edge to edge with
// a block it came from.
FunctionDataPtr functions::Copy() {
    return Once([] { return Expanding<CopyPasteFunctionData>("Copy", "copy", "Puts a copy beside it.", 1.03f); });
}

// A plain function and not a toggle, as there is no way back. WhileAlive ties it to characters
// that still live.
FunctionDataPtr functions::Kill() {
    return Once([] {
        return WhileAlive(Function<KillRagdollFunctionData>("Kill", "kill", "Makes the character go limp for good."));
    });
}

FunctionDataPtr functions::Freeze() {
    return Once(
        [] { return Toggle<FreezeToggleFunctionData>("Freeze", "Unfreeze", "freeze", "Holds it where it is."); });
}

// On means that collisions are off, so the name while on is "Collision", the way back. Gravity,
// Indestructible and FireResistance are named by the same rule.
FunctionDataPtr functions::Collision() {
    return Once([] {
        return Toggle<ChangeCollisionToggleFunctionData>("No Collision", "Collision", "collision",
                                                         "Lets it pass through other objects.");
    });
}

FunctionDataPtr functions::Gravity() {
    return Once([] {
        return Toggle<ChangeGravityToggleFunctionData>("No Gravity", "Gravity", "gravity", "Makes it weightless.");
    });
}

FunctionDataPtr functions::Indestructible() {
    return Once([] {
        return Toggle<ChangeIsDestructibleStateToggleFunctionData>("Unbreakable", "Breakable", "destructible",
                                                                   "Protects it from every hit.");
    });
}

// Has no off state. Its opposite is Extinguish, a separate entry that AddCommonFunctions offers
// under the same condition.
FunctionDataPtr functions::Ignite() {
    return Once([] {
        const auto data = Function<IgniteFunctionData>("Ignite", "ignite", "Heats it until it burns or glows.");
        data->IgniteTemperature = 800;
        return data;
    });
}

FunctionDataPtr functions::Extinguish() {
    return Once([] {
        const auto data = Function<ExtinguishFunctionData>("Extinguish", "extinguish", "Cools it down.");
        data->ExtinguishTemperature = 20;
        return data;
    });
}

// A panel for a typed value, where Ignite and Extinguish have the fixed temperatures 800 and 20.
// It is for whole objects only, while those two are also offered on broken pieces.
FunctionDataPtr functions::Temperature() {
    return Once([] {
        return Panel<ChangeTemperatureFunctionData>("Temperature", "temperature", "Type how hot it should be.",
                                                    BesidePanel);
    });
}

FunctionDataPtr functions::FireResistance() {
    return Once([] {
        return Toggle<ToggleTemperatureFunctionData>("Fireproof", "Flammable", "fire_resistance",
                                                     "Keeps it from burning.");
    });
}

FunctionDataPtr functions::Name() {
    return Once([] { return Panel<AddNameFunctionData>("Name", "name", "Writes a name above it.", BesidePanel); });
}

FunctionDataPtr functions::Joystick() {
    return Once([] {
        return WhileAlive(
            Panel<JoystickFunctionData>("Joystick", "joystick", "Steers it with two sticks.", BesidePanel));
    });
}

FunctionDataPtr functions::ExitFromCar() {
    return Once([] { return Function<ExitFromCarFunctionData>("Get Out", "exit_car", "Lets the driver out."); });
}

FunctionDataPtr functions::TransportShoot() {
    return Once([] {
        // The other entries made here leave `order` alone. This number keeps Shoot next to the
        // joystick in the sorted menu, so it has to follow if the joystick's place changes.
        constexpr int BesideTheJoystick = 102;
        const auto data =
            Toggle<TransportShootToggleFunctionData>("Shoot", "Cease Fire", "shoot", "Fires all of its weapons.");
        data->order = BesideTheJoystick;
        return data;
    });
}

// Each object is switched by itself, and some may be on while others are off. The selection has no
// single state to name, so both names are the same.
FunctionDataPtr functions::ActivateSelected() {
    return Once([] {
        return Toggle<ActivateCustomConstructionData>("Activate All", "Activate All", "activate_construction",
                                                      "Switches each of them on or off.");
    });
}

FunctionDataPtr functions::DeleteSelected() {
    return Once([] { return Function<DeleteSelectedData>("Delete All", "delete_selected", "Removes all of them."); });
}

// Serves the save folder of a single object as well as the menus for several, so its text speaks
// of what is selected.
FunctionDataPtr functions::CreateConstruction() {
    return Once([] {
        return Function<CreateCustomConstructionData>("Save Build", "create_construction",
                                                      "Adds what is selected to your library.");
    });
}

// Keep this order, because the index counts as the layer's number. The list is returned by value,
// so a caller may reverse or extend its copy, but the entries in it are shared.
FunctionDataList functions::Layers() {
    return Once([] {
        return FunctionDataList{
            Function<MoveToBackLayerFunctionData>("Back Layer", "layer_back", "Makes it part of the backdrop."),
            Function<MoveToMiddleLayerFunctionData>("Middle Layer", "layer_middle", "Puts it among the other objects."),
            Function<MoveToFrontLayerFunctionData>("Front Layer", "layer_front", "Makes it part of the foreground."),
        };
    });
}

// Runs from front to back, the opposite way to Layers(). Callers append the reversed layers to
// their copy.
FunctionDataList functions::Orders() {
    return Once([] {
        return FunctionDataList{
            Function<SendToFrontLayerOrderFunctionData>("To Front", "send_to_front", "Draws it over all of its layer."),
            Function<MoveOneLayerUpOrderFunctionData>("Forward", "move_up", "Draws it over the next object."),
            Function<MoveOneLayerDownOrderFunctionData>("Backward", "move_down", "Draws it behind the next object."),
            Function<SendToBackLayerOrderFunctionData>("To Back", "send_to_back", "Draws it behind all of its layer."),
        };
    });
}

// Menu does not sort what is inside a folder, so the entries are handed over in this sequence.
FunctionDataList functions::CharacterAnimations() {
    using enum RagdollAnimationId;
    return Once([] {
        return FunctionDataList{
            Animation(Idle, "Stand", "idle"), Animation(Walk, "Walk", "walk"),   Animation(Crouch, "Crouch", "crouch"),
            Animation(Sit, "Sit", "sit"),     Animation(Lie, "Lie Down", "lie"), Animation(Dance, "Dance", "dance"),
            Animation(Wave, "Wave", "wave"),
        };
    });
}

// These take their values from `Animations`, not from the RagdollAnimationId of the characters,
// although both have a Walk and an Idle.
FunctionDataList functions::AnimalAnimations() {
    return Once([] {
        return FunctionDataList{
            AnimalAnimation(Animations::Walk, "Walk", "walk"),
            AnimalAnimation(Animations::Idle, "Stand", "idle"),
        };
    });
}

}  // namespace plonx
