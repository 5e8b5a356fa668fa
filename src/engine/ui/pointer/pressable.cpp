/*
 * Lists the controls that a press would reach now, each with its name, its text and a screen point
 * to press. It first gathers the nodes that are visible enough and would react, then probes each
 * one with the same raycast that routes real presses. A control that is wholly covered or off
 * screen is thus left out.
 */
#include "engine/ui/pointer/pressable.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// A control fainter than this is not there for the player, even if it takes hits.
constexpr float LeastVisibleAlpha = 0.05f;

/// Where a control is probed, as fractions of its size: the middle first, then further out.
constexpr std::array ProbeFractions = {0.5f, 0.15f, 0.85f};

bool WouldReact(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* pressable = component->template As<Pressable>();
        // One pressable that is enabled and accepts presses is enough for the node.
        return pressable && component->IsActiveAndEnabled() && pressable->CanBePressed();
    });
}

bool Reaches(Vec2 screenPoint, const Node& control) {
    // Points off the screen count as hitting nothing, since no finger can land there.
    const Node* node = Rect{{}, Screen::Size()}.Contains(screenPoint) ? TopGraphicAt(screenPoint) : nullptr;
    // The hit is often a label or picture inside the control, so the nearest pressable above it is
    // what counts. A pressable nested in another keeps the hit from the outer one.
    while (node && !node->GetComponent<Pressable>()) {
        node = node->Parent();
    }
    return node == &control;
}

std::optional<Vec2> ReachablePoint(const UiRect& rect) {
    const Rect area = rect.LocalRect();
    for (const float y : ProbeFractions) {
        for (const float x : ProbeFractions) {
            // Up to nine points are tried, the centre first. On a control of 100 by 40 they start
            // at 50, 20 from its lower left corner, then 15, 20 and 85, 20, so one covered in the
            // middle can still be found.
            const Vec2 point = rect.LocalToScreen(area.Min + (area.Size() * Vec2{x, y}));
            if (Reaches(point, rect.GetNode())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::string TextOn(const Node& node) {
    // The first enabled label with any text gives the answer, and later ones are not joined to it.
    for (const UiText* label : node.GetComponentsInChildren<UiText>()) {
        if (label->IsEnabled() && !label->Text().empty()) {
            return label->VisibleText();
        }
    }
    return {};
}

}  // namespace

std::vector<PressableControl> ListPressableControls() {
    // A full-screen advertisement covers the game, and takes the input even while the game's is off.
    if (const HouseAdSdk& ads = Platform::HouseAds(); ads.IsShowing()) {
        std::vector<PressableControl> controls;
        for (const AdControl& control : ads.Controls()) {
            controls.push_back({control.Name, control.Text, control.Area.Center()});
        }
        return controls;
    }
    // While the router is off it passes on no presses, so nothing can be pressed.
    if (!PointerRouter::Get().IsEnabled()) {
        return {};
    }
    std::vector<const UiRect*> candidates;
    for (const CanvasLayer& layer : UiSystem::Get().Layers()) {
        VisitLayer(layer, [&candidates](Node& node, const Inherited& inherited) {
            const auto* rect = node.GetComponent<UiRect>();
            // The alpha includes the fades from above the node, which are known only during this
            // visit.
            if (rect && inherited.Alpha >= LeastVisibleAlpha && WouldReact(node)) {
                candidates.push_back(rect);
            }
        });
    }
    std::vector<PressableControl> controls;
    for (const UiRect* rect : candidates) {
        if (const auto point = ReachablePoint(*rect)) {
            controls.push_back({rect->GetNode().Name(), TextOn(rect->GetNode()), *point});
        }
    }
    return controls;
}

}  // namespace engine
