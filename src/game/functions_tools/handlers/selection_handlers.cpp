/*
 * Carries out three functions on the whole selection: deleting it, switching its activatable
 * parts, and picturing it for a new construction. They ignore the invoker and start from a
 * filtered copy of the selected roots. Deleting and switching end with the empty-click signal,
 * even if nothing was selected. Picturing ends with a request that carries the icon, the full
 * picture and the roots.
 */
#include "game/functions_tools/handlers/selection_handlers.h"

#include <algorithm>

#include "engine/injection/signal_bus.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/rendering.h"
#include "game/common/signals.h"
#include "game/common/utilities/extensions.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/pictures/framing.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/object_tags.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {

namespace {

constexpr Color PictureBackground = Color::FromHex(0x464646);

SelectedRoots LivingSelection(const SelectionService& selectionService) {
    const std::shared_ptr<SelectedRoots> selected = selectionService.GetSelectedObjects();
    // The set is copied, so the callers' loops do not depend on the service's own set, which may
    // change while objects are destroyed or switched. No selection at all gives an empty set.
    SelectedRoots roots = selected ? *selected : SelectedRoots();
    std::erase_if(roots, IsDestroyed<Component>);
    return roots;
}

std::vector<Renderer*> PicturedRenderers(const SelectedRoots& roots) {
    std::vector<Renderer*> renderers;
    for (const Ref<Component>& root : roots) {
        root->GetNode().AppendComponentsInChildren(renderers);
    }
    // What is left out here counts neither for the frame nor for the picture; otherwise an outline
    // or a wide spray of particles would enlarge the square and make the objects small in it.
    std::erase_if(renderers, [](const Renderer* renderer) {
        return !renderer->IsEnabled() || renderer->As<ParticleSystem>() ||
               renderer->GetNode().Tag() == tags::ObjectOutline;
    });
    return renderers;
}

}  // namespace

void DeleteSelectedFunctionHandler::HandleFunctionInternal(InteractableObject*) {
    for (const Ref<Component>& root : LivingSelection(_selectionService)) {
        // A root without an object controller is passed over.
        if (auto* controller = root->GetNode().GetComponent<ObjectController>()) {
            _destructionService.DestroyByController(*controller);
        }
    }
    _signalBus.Fire<ObjectMenuSignals::OnEmptyClickSignal>();
}

bool ActivationSelectedFunctionHandler::GetCurrentFunctionStateAtTargetObject(const ActivateCustomConstructionData&,
                                                                              InteractableObject*) {
    // The answer comes from the parts of the last switch and not from the target, so it is false
    // before the first one. Parts destroyed since then are skipped by the null check.
    return std::ranges::any_of(_activableObjects,
                               [](const Ref<IActivatable>& part) { return part && part->IsActivated(); });
}

void ActivationSelectedFunctionHandler::HandleFunctionInternal(InteractableObject*) {
    // The parts are gathered before any is switched, and the list is kept for the state query.
    // Since each part is inverted, one that is on and one that is off swap places, and the
    // function still counts as on.
    _activableObjects.clear();
    for (const Ref<Component>& root : LivingSelection(_selectionService)) {
        for (IActivatable* part : AllAtRoot<IActivatable>(root->GetNode().GetComponent<ObjectController>())) {
            _activableObjects.emplace_back(part);
        }
    }
    for (const Ref<IActivatable>& part : _activableObjects) {
        part->ChangeActivatedState(!part->IsActivated());
    }
    _signalBus.Fire<ObjectMenuSignals::OnEmptyClickSignal>();
}

void CreateCustomConstructionHandler::HandleFunctionInternal(InteractableObject*) {
    const SelectedRoots roots = LivingSelection(_selectionService);
    std::vector<Renderer*> renderers = PicturedRenderers(roots);
    // No frame means that there is nothing to picture, so no request goes out.
    const std::optional<Rect> frame = SquareAround(renderers);
    if (!frame) {
        return;
    }
    // Sorting has to come before the capture, which is given the renderers in this order.
    SortForPicture(renderers);
    const TexturePtr picture = Rendering::Get().CaptureRenderers(renderers, {.Area = *frame,
                                                                             .Width = ScreenSize,
                                                                             .Height = ScreenSize,
                                                                             .Background = PictureBackground,
                                                                             .UseOwnMaterials = false,
                                                                             .Replacement = _data.SpriteDefaultMat});
    // The icon is a reduced copy of the same capture, 128 pixels a side from 512, so the two show
    // the same view.
    _signalBus.Fire(UiSignals::CreateNewModRequest{ScreenshotService::ChangeTextureSize(*picture, IconSize, IconSize),
                                                   picture, roots});
}

}  // namespace plonx
