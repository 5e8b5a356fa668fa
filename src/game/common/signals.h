#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/injection/signal_bus.h"
#include "game/common/prelude.h"

namespace engine {
class Texture;
}

namespace plonx {

class AbstractFunctionData;
struct DragEventArgs;
class InteractableObject;
class ObjectController;

struct ObjectMenuSignals {
    /// A finger went down on an object. Any part of a ragdoll stands for the whole.
    struct OnInteractableObjectPressSignal {
        /// A screen point when a finger sent it; a world point when a function did.
        Vec2 HoldPosition;
        Ref<plonx::InteractableObject> InteractableObject;
    };

    /// The object menu showed or hid its quick items.
    struct OnObjectMenuPressSignal {
        bool IsActive = false;
    };

    /// Nothing is selected any more.
    struct OnEmptyClickSignal {};

    /// A library item's variant button was pressed, so the other items close their pickers.
    struct OnAnotherElementClick {
        Ref<Component> CurrentElement;
    };

    /// The copy or extend panel opened for this object.
    struct GetInteractableObjectSignal {
        Ref<plonx::InteractableObject> InteractableObject;
    };
};

struct ObjectSelectedSignal {
    Ref<plonx::InteractableObject> InteractableObject;
};

struct MultipleSelectedSignal {
    /// The selection's own list, which changes with it.
    std::shared_ptr<std::vector<Ref<Component>>> SelectedObjects;
};

struct ObjectsFunctionsSignals {
    struct ExecuteFunctionRequestSignalData {
        std::shared_ptr<plonx::AbstractFunctionData> AbstractFunctionData;
        Ref<InteractableObject> Invoker;
    };

    /// Asks the destroy function to destroy the invoker's own object.
    struct CustomDestroyFunctionHandleRequestSignal : ExecuteFunctionRequestSignalData {};
};

/// The flip function mirrored an object that is no ragdoll.
struct ObjectFlipFunctionSignal {};

struct ObjectLifecycleSignals {
    /// The destroy function is about to destroy this object. No other destruction sends it.
    struct OnBaseControllerObjectDestroyingSignal {
        Ref<plonx::ObjectController> ObjectController;
    };
};

struct ObjectToolsSignals {
    /// Makes the active connecting tool place its first point.
    struct CustomCreateFirstPoint {
        Ref<Node> Object;
        Vec2 WorldPosition;
    };

    /// Makes it place the second point and complete the link.
    struct CustomCreateConnectingPointToTarget {
        Ref<Node> Object;
        Vec2 WorldPosition;
    };

    /// The layer tool was picked (true), or tool mode ended (false).
    struct ActiveLayerToolSignal {
        bool State = false;
    };
};

struct UiSignals {
    struct ShowTutorialRequestSignal {
        /// A location's preset description.
        std::string DescriptionChanger;
    };

    /// A drag ended with a drop.
    struct ObjectHintSignalDisable {};

    struct ShowSettingMenuSignal {};

    /// The settings popup closed.
    struct SwitchStateMainPanel {};

    /// Sent in every frame of a drag.
    struct ObjectHintSignal {
        /// Valid only during the delivery.
        const plonx::DragEventArgs* DragEventArgs = nullptr;
    };

    struct HideMainGUI {
        /// True toggles the HUD; false hides it if it is shown.
        bool HidingType = false;
    };

    struct HideObjectMenu {};

    /// Asks for a name under which these objects are saved as a construction.
    struct CreateNewModRequest {
        std::shared_ptr<Texture> IconTexture;
        std::shared_ptr<Texture> ScreenTexture;
        std::vector<Ref<Component>> RootObjects;
    };

    struct OnRecordButtonClick {};
};

}  // namespace plonx
