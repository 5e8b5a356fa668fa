/*
 * Sets up the signal bus and declares the signal types that travel over it. SignalsInstaller binds
 * the bus, and UiSignalsInstaller only resolves it to add more types, so SignalsInstaller has to
 * run first.
 */
#include "game/app/installers/signals_installer.h"

#include "engine/injection/container.h"
#include "game/app/deeplinks/deeplink_command.h"
#include "game/common/menu_window_link.h"
#include "game/common/signals.h"

namespace plonx {

void SignalsInstaller::Install(Container& container) const {
    container.Bind<SignalBus>();
    // The declarations need the bus itself, so it is already made here, during installation,
    // although its binding is not marked Eager.
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<ObjectMenuSignals::OnInteractableObjectPressSignal, ObjectMenuSignals::OnObjectMenuPressSignal,
                ObjectMenuSignals::OnEmptyClickSignal, ObjectMenuSignals::OnAnotherElementClick,
                ObjectMenuSignals::GetInteractableObjectSignal>();
    bus.Declare<ObjectSelectedSignal, MultipleSelectedSignal,
                ObjectsFunctionsSignals::CustomDestroyFunctionHandleRequestSignal, ObjectFlipFunctionSignal>();
    bus.Declare<ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal>();
    bus.Declare<ObjectToolsSignals::CustomCreateFirstPoint, ObjectToolsSignals::CustomCreateConnectingPointToTarget,
                ObjectToolsSignals::ActiveLayerToolSignal>();
}

void UiSignalsInstaller::Install(Container& container) const {
    // MenuWindowLinkSignal and DeeplinkCommand work as a pair: CustomSceneManager answers the
    // first by firing the second for the same window, so neither can be dropped from the list
    // alone.
    container.Resolve<SignalBus>()
        .Declare<UiSignals::ShowTutorialRequestSignal, UiSignals::ObjectHintSignalDisable,
                 UiSignals::ShowSettingMenuSignal, UiSignals::SwitchStateMainPanel, UiSignals::ObjectHintSignal,
                 UiSignals::HideMainGUI, UiSignals::HideObjectMenu, UiSignals::CreateNewModRequest,
                 UiSignals::OnRecordButtonClick, MenuWindowLinkSignal, DeeplinkCommand>();
}

}  // namespace plonx
