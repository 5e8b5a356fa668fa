/*
 * Shows an object's name and keeps its size independent of the parent's scale. SetName changes the
 * runtime model and ApplyModels copies the name to the text. Start repeats the placement if the
 * factory has asked for it.
 */
#include "game/functions_tools/names/object_name_panel.h"

#include "engine/ui/text/world_text.h"
#include "game/functions_tools/names/name_panel_factory.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

const SavedType<ObjectNameRuntimeModel> ObjectNameRuntimeType(
    "Sources.Kestrin.PLONX.Game.GUI.GameGUI.View.Tool.ObjectNameRuntimeModel");

}  // namespace

void ObjectNameRuntimeModel::Members(Archive& saved) {
    saved("Name", Name);
}

void ObjectNamePanel::SetName(std::string newName) {
    EditState().Name = std::move(newName);
    ApplyModels();
}

void ObjectNamePanel::ApplyModels() {
    NameText->SetText(RuntimeModel()->Name);
}

void ObjectNamePanel::PlaceWhenStarted(NamePanelFactory& factory, BaseObjectComponent& target) {
    _placer = &factory;
    _placedOn = target;
}

void ObjectNamePanel::Start() {
    if (_placer && _placedOn) {
        _placer->PlaceOnTop(*this, *_placedOn);
    }
    _placer = nullptr;
}

// A loaded label is made before its object has its saved scale, so its size cannot be settled once and for all.
void ObjectNamePanel::LateUpdate() {
    const auto* object =
        _componentsKeeper ? _componentsKeeper->TryToGetFirstComponentOfTypeInRoot<ObjectController>(false) : nullptr;
    // A ragdoll's label hangs from a container that does the mirroring, so its scale is left
    // alone.
    if (!object || object->IsRagdoll()) {
        return;
    }
    // A parent scale of (2, -0.5) gives (0.5, -2), which cancels both stretch and mirroring. A
    // zero scale gives no finite result, and the label keeps its last scale.
    const Vec2 undoing = 1.0f / Vec2(GetNode().Parent()->LossyScale());
    if (IsFinite(undoing)) {
        GetNode().SetLocalScale(Vec3(undoing, 1));
    }
}

}  // namespace plonx
