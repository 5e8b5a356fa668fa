/*
 * Turns each request to tint or fade an object into a call on the colour controller at that
 * object's node. The requests all end in GetColorControllerAtTarget, which creates a missing
 * controller and uses one shared dummy node for a target that has gone, so callers need no check
 * of their own. The invoker type is passed on unchanged as the key of the override.
 */
#include "game/objects/colors/override_object_color_service.h"

#include "engine/scene/scene.h"
#include "game/objects/colors/override_object_color_controller.h"
#include "game/objects/spawning/component_factory.h"

namespace plonx {

OverrideObjectColorService::OverrideObjectColorService(ComponentFactory& componentFactory, Container& container)
    : _componentFactory(componentFactory), _scene(container.GetScene()) {}

void OverrideObjectColorService::ChangeObjectColor(Target target, Color color, ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).ChangeColor(color, invokerType);
}

void OverrideObjectColorService::LerpObjectColor(Target target, Color color, float t,
                                                 ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).LerpColor(color, t, invokerType);
}

void OverrideObjectColorService::ResetObjectColor(Target target, ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).ResetColor(invokerType);
}

void OverrideObjectColorService::ChangeObjectAlpha(Target target, float alpha, ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).ChangeAlpha(alpha, invokerType);
}

void OverrideObjectColorService::ResetObjectAlpha(Target target, ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).ResetAlpha(invokerType);
}

void OverrideObjectColorService::ResetObject(Target target, ChangeColorInvokerType invokerType) {
    GetColorControllerAtTarget(target).ResetAll(invokerType);
}

void OverrideObjectColorService::ShowTint(Target target, bool isOn, Color color, float alpha,
                                          ChangeColorInvokerType invokerType) {
    if (isOn) {
        ChangeObjectColor(target, color, invokerType);
        ChangeObjectAlpha(target, alpha, invokerType);
    } else {
        ResetObject(target, invokerType);
    }
}

OverrideObjectColorController& OverrideObjectColorService::GetColorControllerAtTarget(Target target) {
    Node& node = target ? target->GetNode() : Dummy();
    auto* controller = node.GetComponent<OverrideObjectColorController>();
    // A reset also creates the controller when there is none. The controller covers the sprites
    // active at this moment, so the first call of any kind settles which sprites later ones can
    // reach.
    return controller ? *controller : _componentFactory.InstantiateComponent<OverrideObjectColorController>(node);
}

Node& OverrideObjectColorService::Dummy() {
    // Made when a target that has gone is first met, and kept for later calls of that kind.
    if (!_dummy) {
        _dummy = _scene.AddRoot("Dummy");
    }
    return *_dummy;
}

}  // namespace plonx
