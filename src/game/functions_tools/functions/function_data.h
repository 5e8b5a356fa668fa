#pragma once

#include <memory>
#include <vector>

#include "game/functions_tools/functions/abstract_toggle_function_data.h"
#include "game/saves/models/model.h"

namespace plonx {

struct RagdollAnimationContainer;

/// Gives a class of function its place in authored lists.
template <int SortKey, class Base = AbstractFunctionData>
class OrderedFunctionData : public Base {
public:
    int Order() const final { return SortKey; }
};

template <int SortKey>
using OrderedToggleData = OrderedFunctionData<SortKey, AbstractToggleFunctionData>;

// Animations

/// Makes a character play an animation.
class CharacterAnimationFunctionData final : public OrderedFunctionData<1> {
public:
    std::shared_ptr<plonx::RagdollAnimationContainer> RagdollAnimationContainer;
};

/// What an animal can be told to do.
enum class Animations { None = 0, Walk = 1, Idle = 2 };

/// Makes an animal play an animation.
class AnimalAnimationFunctionData final : public OrderedFunctionData<3> {
public:
    Animations AnimationType = Animations::None;
};

// The drawing order: within the object's layer, and from layer to layer

class SendToFrontLayerOrderFunctionData final : public OrderedFunctionData<101> {};
class SendToBackLayerOrderFunctionData final : public OrderedFunctionData<102> {};
class MoveOneLayerUpOrderFunctionData final : public OrderedFunctionData<103> {};
class MoveOneLayerDownOrderFunctionData final : public OrderedFunctionData<104> {};
class MoveToFrontLayerFunctionData final : public OrderedFunctionData<105> {};
class MoveToMiddleLayerFunctionData final : public OrderedFunctionData<106> {};
class MoveToBackLayerFunctionData final : public OrderedFunctionData<107> {};

// Driving and steering

class JoystickFunctionData final : public OrderedToggleData<101> {};
class ExitFromCarFunctionData final : public OrderedFunctionData<202> {};

/// Makes a vehicle drive one way.
class TransportMoveDirectionToggleFunctionData final : public OrderedToggleData<104> {
public:
    EnumDirection MoveDirection = EnumDirection::None;
};

/// Makes a vehicle fire. Its place in a list is authored.
class TransportShootToggleFunctionData final : public AbstractToggleFunctionData {
public:
    int order = 0;

    int Order() const override { return order; }
};

// What acts once on one object

class FlipFunctionData final : public OrderedFunctionData<202> {};
class DestroyFunctionData final : public OrderedFunctionData<204> {};
class KillRagdollFunctionData final : public OrderedFunctionData<401> {};

/// Heats an object until it burns.
class IgniteFunctionData final : public OrderedFunctionData<503> {
public:
    int IgniteTemperature = 0;
};

/// Cools an object until it does not.
class ExtinguishFunctionData final : public OrderedFunctionData<504> {
public:
    int ExtinguishTemperature = 0;
};

// The properties of an object

class ActivateFunctionData final : public OrderedToggleData<201> {};
class CameraFollowToggleFunctionData final : public OrderedToggleData<203> {};
class FreezeToggleFunctionData final : public OrderedToggleData<401> {};
class ChangeCollisionToggleFunctionData final : public OrderedToggleData<402> {};
class ChangeGravityToggleFunctionData final : public OrderedToggleData<403> {};
class ChangeIsDestructibleStateToggleFunctionData final : public OrderedToggleData<501> {};

/// Makes an object resist fire.
class ToggleTemperatureFunctionData final : public OrderedToggleData<505> {};

/// Makes an object glow. It is also the initialization model of the light, and saves nothing.
class GlowLightFunctionData final : public OrderedToggleData<205>,
                                    public Model<GlowLightFunctionData, ISavableInitializationModel> {};

// What opens a panel or a window

class ChangeEquipmentFunctionData final : public OrderedToggleData<201> {};
class RotateFunctionData final : public OrderedToggleData<301> {};
class ExtendFunctionData final : public OrderedFunctionData<303, AbstractExpandObjectFunctionData> {};
class CopyPasteFunctionData final : public OrderedFunctionData<304, AbstractExpandObjectFunctionData> {};
class ChangeTemperatureFunctionData final : public OrderedToggleData<505> {};

/// Resizes an object by handles on its edges.
class ResizeFunctionData final : public OrderedToggleData<302> {
public:
    std::vector<EnumDirection> SupportedDirections;
    /// The size changes in fixed steps.
    bool Discrete = false;
    /// The change of scale for each pixel that a handle moves, at an orthographic size of 1.
    float InputMultMouse = 0.5f;
    float InputMultTouch = 0.5f;
    /// The bounds of the scale on each axis, whatever its sign.
    float MinScale = 0.01f;
    float MaxScale = 100;

    /// The game takes every pointer for a finger.
    float InputMult() const { return InputMultTouch; }
};

/// Gives an object a name. It is also the initialization model of the label, and saves nothing.
class AddNameFunctionData final : public OrderedToggleData<506>,
                                  public Model<AddNameFunctionData, ISavableInitializationModel> {
public:
    /// Moves the label. A loaded label has lost it.
    Vec3 OffsetField{0, 0, 0};
};

// What acts on the whole selection

class ActivateCustomConstructionData final : public OrderedToggleData<201> {};
class DeleteSelectedData final : public OrderedFunctionData<202> {};
class CreateCustomConstructionData final : public OrderedFunctionData<203> {};

}  // namespace plonx
