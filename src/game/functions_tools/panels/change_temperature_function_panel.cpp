#include "game/functions_tools/panels/change_temperature_function_panel.h"

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "engine/physics/colliders/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/handlers/one_shot_handlers.h"
#include "game/functions_tools/panels/reachable_area.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

constexpr float HeightAboveObject = 0.3f;

/// The middle of the top of the highest collider, or of the bottom of the lowest, which `up` picks.
Vec2 EdgeOf(const Node& object, float up) {
    std::optional<Vec2> edge;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const Rect bounds = collider->Bounds();
        const Vec2 middle(bounds.Center().x, up > 0 ? bounds.Max.y : bounds.Min.y);
        if (collider->IsEnabled() && (!edge || (middle.y - edge->y) * up > 0)) {
            edge = middle;
        }
    }
    return edge.value_or(object.Position());
}

/// Not infinity or NaN, which would end up in a save.
std::optional<float> ParseFinite(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    const auto length = static_cast<std::size_t>(end - text.c_str());
    const bool isNumber = length > 0 && text.find_first_not_of(' ', length) == std::string::npos;
    return isNumber && IsFinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

void ChangeTemperatureFunctionPanel::Construct(Container& container) {
    ObjectAbstractFunctionPanel::Construct(container);
    _temperatureInput->OnSubmit.Subscribe(this, &ChangeTemperatureFunctionPanel::OnTemperatureSubmited);
}

void ChangeTemperatureFunctionPanel::EnablePanel(
    const ObjectTemperatureController& temperatureController,
    std::shared_ptr<ChangeTemperatureFunctionData> changeTemperatureFunctionData, InteractableObject& invoker) {
    ObjectAbstractFunctionPanel::EnablePanel(invoker, std::move(changeTemperatureFunctionData), {});
    _temperatureInput->SetText(fmt::format("{:.2f}", temperatureController.Temperature()));
    PlaceBy(invoker.Keeper()->GetNode());
}

void ChangeTemperatureFunctionPanel::PlaceBy(const Node& object) const {
    const ReachableArea area(*Canvas::RootOf(GetNode()));
    // As near the wanted place as it can be, and all of it above the object's top or below its bottom.
    const auto placeBeyond = [&](float up) {
        const Vec2 edge = EdgeOf(object, up);
        GetNode().SetPosition(SceneCamera->WorldToScreen(edge + Vec2(0, up * HeightAboveObject)));
        const Rect bounds = UiRect::Of(GetNode()).ScreenBounds();
        const HalfPlane beyond{SceneCamera->WorldToScreen(edge) + Vec2(0, up * bounds.Size().y / 2), {0, up}};
        const Vec2 shift = area.ShiftToClear(bounds, beyond);
        GetNode().SetPosition(GetNode().Position() + shift);
        // Where no place beyond the object is clear, the shift has only brought the field inside the screen.
        return area.IsClear(bounds) || area.IsClear(bounds, shift, beyond);
    };
    // Below the object, where the HUD or the edge of the screen leaves no room above it.
    if (!placeBeyond(1) && !placeBeyond(-1)) {
        placeBeyond(1);
    }
}

void ChangeTemperatureFunctionPanel::OnTemperatureSubmited(const std::string& text) const {
    if (const std::optional<float> temperature = ParseFinite(text)) {
        SetObjectTemperature(CashedInteractiveObject.Get(), *temperature);
    }
}

}  // namespace plonx
