#include "game/functions_tools/panels/change_temperature_function_panel.h"

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "engine/physics/colliders/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/handlers/one_shot_handlers.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

namespace {

constexpr float HeightAboveObject = 0.3f;

/// The middle of the top of the highest collider.
Vec2 TopOf(const Node& object) {
    std::optional<Vec2> top;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const Rect bounds = collider->Bounds();
        if (collider->IsEnabled() && (!top || bounds.Max.y > top->y)) {
            top = Vec2(bounds.Center().x, bounds.Max.y);
        }
    }
    return top.value_or(object.Position());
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
    PlaceAbove(invoker.Keeper()->GetNode());
}

void ChangeTemperatureFunctionPanel::PlaceAbove(const Node& object) const {
    const Vec2 wanted = SceneCamera->WorldToScreen(TopOf(object) + Vec2(0, HeightAboveObject));
    const Vec2 half = UiRect::Of(GetNode()).Size() * Vec2(GetNode().LossyScale()) / 2.0f;
    GetNode().SetPosition(glm::min(glm::max(wanted, half), Screen::Size() - half));
}

void ChangeTemperatureFunctionPanel::OnTemperatureSubmited(const std::string& text) const {
    if (const std::optional<float> temperature = ParseFinite(text)) {
        SetObjectTemperature(CashedInteractiveObject.Get(), *temperature);
    }
}

}  // namespace plonx
