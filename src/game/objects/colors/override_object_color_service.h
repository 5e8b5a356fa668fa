#pragma once

#include "game/objects/colors/color_data.h"
#include "game/objects/components/base_components_keeper.h"

namespace plonx {

class ComponentFactory;
class OverrideObjectColorController;

/// How features tint or fade a whole object, each under its own key, without undoing each other.
/// Nothing happens to an object that has gone.
class OverrideObjectColorService {
public:
    using Target = const Ref<BaseComponentsKeeper>&;

    OverrideObjectColorService(ComponentFactory& componentFactory, Container& container);

    void ChangeObjectColor(Target target, Color color, ChangeColorInvokerType invokerType);
    void LerpObjectColor(Target target, Color color, float t, ChangeColorInvokerType invokerType);
    void ResetObjectColor(Target target, ChangeColorInvokerType invokerType);
    void ChangeObjectAlpha(Target target, float alpha, ChangeColorInvokerType invokerType);
    void ResetObjectAlpha(Target target, ChangeColorInvokerType invokerType);
    void ResetObject(Target target, ChangeColorInvokerType invokerType);
    /// Tints and fades the object while `isOn`, and otherwise takes both back.
    void ShowTint(Target target, bool isOn, Color color, float alpha, ChangeColorInvokerType invokerType);

    /// Added to the keeper's node on first use. For a keeper that has gone, one that covers no sprite.
    OverrideObjectColorController& GetColorControllerAtTarget(Target target);

private:
    Node& Dummy();

    ComponentFactory& _componentFactory;
    Scene& _scene;
    Ref<Node> _dummy;
};

}  // namespace plonx
