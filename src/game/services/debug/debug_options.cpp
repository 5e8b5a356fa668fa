/*
 * Keeps the run's debug values and manages the collider outlines. Initialize supplies the line
 * template, which SetDrawing needs before it can create outlines. The map from collider to outline
 * is shared by SetDrawing and SetColliderWidth, so both reach outlines made earlier.
 */
#include "game/services/debug/debug_options.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "game/hud/debug/collider_outlines.h"

namespace plonx {

// Creating the options also requests the notification permission, through the default value of
// `request`.
DebugOptions& DebugOptions::Current() {
    return engine::PerRun<DebugOptions>();
}

void DebugOptions::Initialize(engine::TemplatePtr colliderLineTemplate) {
    DebugOptions& options = Current();
    // The game never runs inside an editor, where the console would be drawn twice as large.
    options.InterfaceScale = 1;
    options._colliderLineTemplate = std::move(colliderLineTemplate);
    const auto* line = options._colliderLineTemplate
                           ? options._colliderLineTemplate->Prototype().GetComponent<engine::LineRenderer>()
                           : nullptr;
    // Converts units to hundredths: a width of 0.05 becomes 5. Without a template or a line on it
    // the width is 0.
    options._width = line ? engine::RoundToInt(line->Width * 100) : 0;
}

template <class Outline, class Shape>
void DebugOptions::OutlineEvery() {
    // Inactive colliders are included, so they already have an outline when they become active.
    for (Shape* collider : engine::Scenes::FindComponents<Shape>(engine::Inactive::Include)) {
        const engine::Ref<engine::Collider> key = collider;
        // Keeps repeated switching on from adding a second outline to the same collider.
        if (_collidersToDraw.contains(key)) {
            continue;
        }
        auto& outline = collider->GetNode().template AddComponent<Outline>();
        outline.LineTemplate = _colliderLineTemplate;
        _collidersToDraw.emplace(key, outline);
    }
}

void DebugOptions::SetDrawing(bool value) {
    _isDrawing = value;
    if (value) {
        // Drops only entries whose collider and outline are both gone.
        std::erase_if(_collidersToDraw, [](const auto& entry) { return !entry.first && !entry.second; });
        if (_colliderLineTemplate) {
            OutlineEvery<DrawCircleCollider2D, engine::CircleCollider>();
            OutlineEvery<DrawBoxCollider2D, engine::BoxCollider>();
            OutlineEvery<DrawPolygonCollider2D, engine::PolygonCollider>();
        } else {
            Log::Error("Collider outlines have no line to be drawn with");
        }
    }
    for (const auto& [collider, outline] : _collidersToDraw) {
        // An outline can be destroyed while its entry remains, so each is tested first.
        if (outline) {
            outline->SetEnabled(value);
        }
    }
}

void DebugOptions::SetColliderWidth(int value) {
    _width = value;
    const float width = static_cast<float>(value) / 100;
    for (const auto& [collider, outline] : _collidersToDraw) {
        if (outline && outline->Line) {
            outline->Line->Width = width;
            outline->Line->Taper = 1;
        }
    }
}

}  // namespace plonx
