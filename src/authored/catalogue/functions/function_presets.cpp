/*
 * Works out which functions an object's menu offers by looking for the parts they need in its node
 * tree. ComposeMenu gathers entries and folders in a Menu, the common ones first and then those of
 * the object's kind, and Sorted() turns them into a preset. The other presets have fixed contents,
 * so each is made once and shared. The entries come from functions.h and are the same assets in
 * each menu.
 */
#include "authored/catalogue/functions/function_presets.h"

#include <algorithm>

#include "authored/catalogue/functions/functions.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "game/content/animals/animal.h"
#include "game/content/joystick/joystic_base_controller.h"
#include "game/content/joystick/transport_weaponry_controller.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/content/vehicles/transport_wheels_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/components/activatable.h"
#include "game/objects/health/damagable.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

/// Whether the root's own keeper will list a `T`.
template <class T>
bool HasAtRoot(Node& root) {
    bool found = false;
    root.ForEachNode([&](const Node& node) {
        // A `T` counts only if the keeper found upwards from its node is the root's. One that sits
        // below a nested keeper belongs to that keeper and is passed over. Each node with a `T`
        // therefore needs a keeper at or above it.
        found =
            found || (node.GetComponent<T>() && &node.GetComponentInParent<BaseComponentsKeeper>()->GetNode() == &root);
    });
    return found;
}

// Unlike HasAtRoot, this accepts a `T` anywhere in the tree, whichever keeper lists it.
template <class T>
bool Has(const Node& root) {
    return root.GetComponentInChildren<T>() != nullptr;
}

/// Round colliders cannot be stretched, and jointed bodies would shear as they turn.
bool MayBeStretched(const Node& root) {
    // Exactly one body is required, so a tree without a body is resized evenly too.
    return !Has<CircleCollider>(root) && !Has<CapsuleCollider>(root) &&
           root.GetComponentsInChildren<Body>().size() == 1;
}

/// Collects the functions of a menu.
class Menu {
public:
    // The condition stands beside the function it is for. The list is made before the condition is
    // tested, so an entry exists even if no object offers it.
    void Add(const FunctionDataList& functions, bool isOffered = true) {
        if (isOffered) {
            _functions.insert(_functions.end(), functions.begin(), functions.end());
        }
    }

    // Folders stay in the order in which they are added, as Sorted() orders the single functions
    // only.
    void AddFolder(FunctionDataType type, std::string_view icon, FunctionDataList functions) {
        _folders.push_back(std::make_shared<FunctionDataWrapper>(type, Sprite::Load(icon), std::move(functions)));
    }

    ObjectFunctionsPreset Sorted() {
        // The sort is stable, so functions of equal order keep the sequence of the Add calls.
        // Elsewhere that sequence has no effect on the menu.
        std::ranges::stable_sort(_functions, {}, &AbstractFunctionData::Order);
        ObjectFunctionsPreset preset;
        preset.SetSortedObjectFunctions(_functions);
        preset.WrapperOverObjectFunctions = _folders;
        return preset;
    }

private:
    FunctionDataList _functions;
    FunctionWrapperList _folders;
};

// These go to broken pieces as well as to whole objects. The root must have an ObjectController,
// and Destroy is the one entry here without a condition.
void AddCommonFunctions(Menu& menu, Node& root) {
    using namespace functions;
    const auto& controller = root.RequireComponent<ObjectController>();
    menu.Add({Destroy()});
    menu.Add({Activate()}, HasAtRoot<IActivatable>(root));
    // Flip and Rotate go by what the controller refers to and not by a search, so those references
    // must be set before the menu is composed.
    menu.Add({Flip()}, static_cast<bool>(controller.ObjectFlipper));
    menu.Add({Rotate()}, static_cast<bool>(controller.ObjectsPhysicsController));
    menu.Add({Freeze()}, HasAtRoot<IObjectFreezeMovementController>(root));
    menu.Add({Gravity()}, HasAtRoot<IObjectGravityController>(root));
    menu.Add({Collision()}, HasAtRoot<IObjectCollisionController>(root));
    menu.Add({Ignite(), Extinguish()}, Has<ObjectTemperatureController>(root));
    menu.Add({DriveRight(), DriveLeft()}, Has<TransportWheelsController>(root));
    menu.Add({Joystick()}, HasAtRoot<JoysticBaseController>(root));
    menu.Add({ExitFromCar()}, HasAtRoot<DriveRagdollController>(root));
    menu.Add({TransportShoot()}, HasAtRoot<TransportWeaponryController>(root));
}

void AddFunctionsOfWholeObjects(Menu& menu, Node& root) {
    using namespace functions;
    menu.Add({Glow(), Copy(), Name(), MayBeStretched(root) ? Resize() : ResizeEvenly()});
    menu.Add({CameraFollow()}, Has<CameraFollowTarget>(root));
    menu.Add({Indestructible()}, HasAtRoot<IDestructibleStateController>(root));
    menu.Add({Temperature(), FireResistance()}, Has<ObjectTemperatureController>(root));
    if (HasAtRoot<ObjectRenderLayersController>(root)) {
        FunctionDataList depth = Orders();
        // Layers() runs from back to front and Orders() from front to back, so the layers are
        // reversed to match. The folder then holds To Front, Forward, Backward, To Back, Front
        // Layer, Middle Layer and Back Layer.
        std::ranges::reverse_copy(Layers(), std::back_inserter(depth));
        menu.AddFolder(FunctionDataType::Layers, "icons/function_layers", depth);
    }
    menu.AddFolder(FunctionDataType::Save, "icons/function_save", {CreateConstruction()});
}

FunctionsPresetPtr MakePreset(const FunctionDataList& functions) {
    Menu menu;
    menu.Add(functions);
    return std::make_shared<ObjectFunctionsPreset>(menu.Sorted());
}

}  // namespace

// The tree must be complete by now, because a part that is added later does not change the menu.
// The result belongs to one template, hence a value and not a shared pointer.
ObjectFunctionsPreset ComposeMenu(MenuKind kind, Node& root) {
    Menu menu;
    AddCommonFunctions(menu, root);
    if (kind == MenuKind::Character) {
        menu.Add({functions::Equipment(), functions::Kill()});
        menu.AddFolder(FunctionDataType::Animations, "icons/function_animation", functions::CharacterAnimations());
    }
    // Animals have no kind of their own; the controller at the root tells them apart.
    if (HasAtRoot<IAnimalController>(root)) {
        menu.AddFolder(FunctionDataType::Animations, "icons/function_animation", functions::AnimalAnimations());
    }
    if (kind != MenuKind::Piece) {
        AddFunctionsOfWholeObjects(menu, root);
    }
    menu.Add({functions::Extend()}, kind == MenuKind::Block);
    return menu.Sorted();
}

FunctionsPresetPtr ToolFunctions() {
    return Once([] { return MakePreset({functions::Destroy(), functions::CameraFollow()}); });
}

FunctionsPresetPtr JoystickCharacterFunctions() {
    return Once([] {
        // No single functions are added, so the preset consists of its two folders, in the order
        // of these calls.
        Menu menu;
        FunctionDataList depth = functions::Orders();
        std::ranges::reverse_copy(functions::Layers(), std::back_inserter(depth));
        menu.AddFolder(FunctionDataType::Layers, "icons/function_layers", depth);
        menu.AddFolder(FunctionDataType::Animations, "icons/function_animation", functions::CharacterAnimations());
        return std::make_shared<ObjectFunctionsPreset>(menu.Sorted());
    });
}

FunctionsPresetPtr MultiselectFunctions() {
    using namespace functions;
    return Once([] { return MakePreset({ActivateSelected(), DeleteSelected(), CreateConstruction()}); });
}

FunctionsPresetPtr MultiselectFunctionsWithoutActivation() {
    return Once([] { return MakePreset({functions::DeleteSelected(), functions::CreateConstruction()}); });
}

}  // namespace plonx
