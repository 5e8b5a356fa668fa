/*
 * Walks the tree below a canvas to draw it, to collect the nodes under a point, or to show its
 * active nodes to a callback. Each walk hands an `Inherited` value down by copy, and `Enter` adds
 * one node's tilt, fade and control state to it, so siblings do not affect one another. `Above`
 * first rebuilds that value from the ancestors of the canvas. `LayerOf` picks the canvases at
 * which a walk starts, and `BelongsToParentLayer` keeps the walk of an outer canvas away from
 * them, so that none is drawn twice.
 */
#include "engine/ui/canvas/canvas_walk.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/render/drawing/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/clip_mask.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float PressedHighlight = 0.16f;
constexpr float DisabledAlpha = 0.4f;
/// Less than this leaves no trace in eight bits of colour.
constexpr float LeastAlpha = 0.002f;
/// A tilt that squashes further than this has folded the rectangle flat.
constexpr float LeastSquash = 1e-4f;

/// A pressed control shrinks only for the eye, so that a finger near its edge stays on it.
enum class Purpose { Drawing, Hitting };

template <class T>
T* Enabled(T* part) {
    return part && part->IsEnabled() ? part : nullptr;
}

// The local step keeps `localPoint` in place: for a point at 10 and a scale of 0.9, 10 maps to 9 +
// 1 = 10 and 20 to 19. Between the node's transform and its inverse it becomes a step in world
// space, so one `Warp` serves every node below.
void ScaleAbout(Inherited& inherited, const Node& node, Vec2 localPoint, Vec2 scale) {
    const Affine local{{scale.x, 0}, {0, scale.y}, localPoint - (localPoint * scale)};
    // The new step goes on the right, to act before the warps from above. `LocalToWorld` knows
    // nothing of those, so in the other order the fixed point would be off.
    inherited.Warp = inherited.Warp * node.LocalToWorld() * local * node.LocalToWorld().Inverse();
    inherited.Warped = true;
}

void ShowState(Inherited& inherited, const Control& control) {
    if (!control.Interactable) {
        // Nested controls compound: two that are not interactable leave 0.4 * 0.4 = 0.16.
        inherited.Alpha *= DisabledAlpha;
    } else if (control.IsPressed()) {
        // Assigned rather than added, so a pressed control within a pressed control is lit once,
        // while their shrinking compounds.
        inherited.Highlight = PressedHighlight;
        ScaleAbout(inherited, control.GetNode(), control.Rectangle().LocalRect().Center(), Vec2(control.PressedScale));
    }
}

/// Adds what a node does to itself and to all below it.
Inherited Enter(const Node& node, const UiParts& parts, Inherited inherited, Purpose purpose) {
    if (const auto* rect = parts.Rectangle; rect && rect->Tilt != 0) {
        // The cosine of 90 degrees comes out in floats as a tiny number, so it is cut to exactly
        // 0, the determinant that the walks test for. Past 90 degrees it is negative and mirrors
        // the node.
        const float squash = std::cos(ToRadians(rect->Tilt));
        ScaleAbout(inherited, node, {}, {1, std::abs(squash) < LeastSquash ? 0 : squash});
    }
    if (const auto* group = Enabled(parts.FadeGroup)) {
        // Fades multiply, so 0.5 within 0.5 leaves 0.25. Blocking can only be switched off on the
        // way down; an inner group cannot restore it.
        inherited.Alpha *= Clamp01(group->Alpha);
        inherited.BlocksRays = inherited.BlocksRays && group->BlocksRays;
    }
    // Hitting leaves the control out altogether, so `VisitLayer` reports no highlight and no fade
    // for a control that is not interactable either.
    if (const auto* control = purpose == Purpose::Drawing ? Enabled(parts.Control) : nullptr) {
        ShowState(inherited, *control);
    }
    return inherited;
}

// Recurses to the root and applies the ancestors on the way back, outermost first. The node itself
// is left out, because the walk that follows enters it.
Inherited Above(const Node& node, Purpose purpose) {
    const Node* parent = node.Parent();
    return parent ? Enter(*parent, UiParts::Of(*parent), Above(*parent, purpose), purpose) : Inherited{};
}

/// A child that is active, with the parts that decide whether it is drawn and hit with its parent.
bool BelongsToParentLayer(const UiParts& child) {
    // A disabled canvas takes its whole subtree out of the drawing. `LayerOf` likewise refuses it
    // and the canvases nested in it.
    const auto* canvas = child.Canvas;
    return !canvas || (canvas->IsEnabled() && !canvas->OverridesOrder);
}

/// The parts that a node's rectangle keeps, without copying them, or those found now on a node with no rectangle.
const UiParts& PartsOf(const Node& node, UiParts& found) {
    if (const auto* rect = node.GetComponent<UiRect>()) {
        return rect->Parts();
    }
    // The result now refers to the caller's `found`, which must outlive it and is overwritten by
    // the next search.
    found = UiParts::Find(node);
    return found;
}

// Without off-axis terms the bounds are the rectangle itself, so a scissor clips exactly. A
// quarter turn fails this test and goes through the stencil.
bool IsUpright(const Affine& transform) {
    return transform.X.y == 0 && transform.Y.x == 0;
}

void DrawTree(const Node& node, const UiParts& parts, const Inherited& above, DrawList& list);

/// Calls `visit` with each child that is switched on and the parts that decide how it is drawn and hit, first to last
/// or, reversed, last to first. A node's rectangle keeps the list between frames in which no tree has changed.
template <bool Reversed, class Visit>
void ForEachActiveChild(const Node& node, const UiParts& parts, Visit&& visit) {
    // One slot serves all the children in turn, so `visit` must not keep the reference to the
    // parts after it returns.
    UiParts found;
    const auto partsOf = [&found](const UiChild& child) -> const UiParts& {
        if (child.Parts) {
            return *child.Parts;
        }
        found = UiParts::Find(*child.Node);
        return found;
    };
    if (parts.Rectangle) {
        const std::span<const UiChild> children = parts.Rectangle->ActiveChildren();
        if constexpr (Reversed) {
            for (const UiChild& child : std::views::reverse(children)) {
                visit(*child.Node, partsOf(child));
            }
        } else {
            for (const UiChild& child : children) {
                visit(*child.Node, partsOf(child));
            }
        }
        return;
    }
    const auto visitActive = [&](Node* child) {
        if (child->IsActiveSelf()) {
            visit(*child, PartsOf(*child, found));
        }
    };
    if constexpr (Reversed) {
        std::ranges::for_each(std::views::reverse(node.Children()), visitActive);
    } else {
        std::ranges::for_each(node.Children(), visitActive);
    }
}

void DrawChildren(const Node& node, const UiParts& parts, const Inherited& inherited, DrawList& list) {
    ForEachActiveChild<false>(node, parts, [&](const Node& child, const UiParts& childParts) {
        if (BelongsToParentLayer(childParts)) {
            DrawTree(child, childParts, inherited, list);
        }
    });
}

void DrawClippedChildren(const ClipMask& mask, const UiParts& parts, const Affine& transform,
                         const Inherited& inherited, DrawList& list) {
    Graphic* graphic = parts.Graphic;
    const Rect area = mask.Rectangle().LocalRect();
    // Whether the graphic is enabled is not asked, so a disabled one still gives the shape. If the
    // node has none, the rectangle clips.
    Graphic* shape = mask.UsesGraphic ? graphic : nullptr;
    const bool needsStencil = shape || !IsUpright(transform);
    // For a rotated area these bounds are larger than the area itself, and the stencil trims the
    // rest.
    list.PushScissor(transform.Bounds(area));
    if (needsStencil) {
        list.BeginStencil();
        if (shape) {
            // White instead of the graphic's own colour and the inherited fade, so neither changes
            // the shape of the mask.
            shape->Draw(list, transform, colors::White);
        } else {
            list.AddQuad(area, {}, transform, {});
        }
        list.EndStencil();
    }
    DrawChildren(mask.GetNode(), parts, inherited, list);
    if (needsStencil) {
        list.PopStencil();
    }
    list.PopScissor();
}

void DrawTree(const Node& node, const UiParts& parts, const Inherited& above, DrawList& list) {
    const Inherited inherited = Enter(node, parts, above, Purpose::Drawing);
    const Affine transform = inherited.Warp * node.LocalToWorld();
    // Nothing below could show, since alpha only shrinks on the way down: 0.04 within 0.04 gives
    // 0.0016 and ends here. `HitTree` has no such test for alpha, which is why faded groups are
    // still hit.
    if (inherited.Alpha < LeastAlpha || transform.Determinant() == 0) {
        return;
    }
    // A transparent graphic is skipped by itself; its children are still drawn.
    if (auto* graphic = Enabled(parts.Graphic); graphic && graphic->Color.A >= LeastAlpha) {
        const Color lit = Mix(graphic->Color, colors::White, inherited.Highlight);
        // Alpha is set apart from the blend towards white, so a press does not make a graphic more
        // opaque: 0.5 under a fade of 0.5 is drawn at 0.25 either way.
        graphic->Draw(list, transform, lit.WithAlpha(graphic->Color.A * inherited.Alpha));
    }
    // The node's own graphic is already drawn, beneath the children and not clipped by the mask.
    if (const auto* mask = Enabled(parts.ClipMask)) {
        DrawClippedChildren(*mask, parts, transform, inherited, list);
    } else {
        DrawChildren(node, parts, inherited, list);
    }
}

void HitTree(Node& node, const UiParts& parts, const Inherited& above, Vec2 worldPoint, std::vector<Node*>& hits) {
    const Inherited inherited = Enter(node, parts, above, Purpose::Hitting);
    if (!inherited.BlocksRays) {
        return;
    }
    // Unwarped, the product would differ from the node's own transform only in the signs of zeros, which no test of
    // whether a point lies inside can tell apart.
    const Affine transform = inherited.Warped ? inherited.Warp * node.LocalToWorld() : node.LocalToWorld();
    if (transform.Determinant() == 0) {
        return;
    }
    // Worked out only when a mask or a graphic asks, and after the determinant test, since a flat
    // transform has no inverse.
    const auto localPoint = [&] { return transform.Inverse().Point(worldPoint); };
    // Outside the rectangle the node's own graphic is not hit either. `UsesGraphic` plays no part
    // here.
    if (const auto* mask = Enabled(parts.ClipMask); mask && !mask->Rectangle().LocalRect().Contains(localPoint())) {
        return;
    }
    // The reverse of the drawing order: a node A with children B and C is drawn A, B, C and hit C,
    // B, A.
    ForEachActiveChild<true>(node, parts, [&](Node& child, const UiParts& childParts) {
        if (BelongsToParentLayer(childParts)) {
            HitTree(child, childParts, inherited, worldPoint, hits);
        }
    });
    if (const auto* graphic = Enabled(parts.Graphic); graphic && graphic->TakesHits && graphic->Covers(localPoint())) {
        hits.push_back(&node);
    }
}

void VisitTree(Node& node, const UiParts& parts, const Inherited& above,
               const std::function<void(Node&, const Inherited&)>& visit) {
    const Inherited inherited = Enter(node, parts, above, Purpose::Hitting);
    // `inherited` already includes the node itself. Neither fades, masks nor flat transforms cut
    // this walk short.
    visit(node, inherited);
    for (Node* child : node.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (const UiParts childParts = UiParts::Of(*child); BelongsToParentLayer(childParts)) {
            VisitTree(*child, childParts, inherited, visit);
        }
    }
}

}  // namespace

std::optional<CanvasLayer> LayerOf(Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Canvas* root = &canvas;
    // Goes all the way up, because one disabled canvas anywhere above hides this one. The
    // outermost canvas decides the camera and the mode.
    for (const Node* node = canvas.GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* outer = node->GetComponent<Canvas>()) {
            if (!canvas.OverridesOrder || !outer->IsEnabled()) {
                return std::nullopt;
            }
            root = outer;
        }
    }
    const Camera* camera = root->ViewingCamera();
    if (!camera && root->Mode != CanvasMode::Overlay) {
        return std::nullopt;
    }
    return CanvasLayer{&canvas, camera};
}

// A canvas with an order of its own still takes fades and tilts from the nodes above it, but
// `Above` does not apply their masks.
void DrawLayer(const CanvasLayer& layer, DrawList& list) {
    const Node& node = layer.Canvas->GetNode();
    UiParts found;
    DrawTree(node, PartsOf(node, found), Above(node, Purpose::Drawing), list);
}

void HitLayer(const CanvasLayer& layer, Vec2 screenPoint, std::vector<Node*>& hits) {
    Node& node = layer.Canvas->GetNode();
    UiParts found;
    HitTree(node, PartsOf(node, found), Above(node, Purpose::Hitting),
            layer.Canvas->WorldToScreen().Inverse().Point(screenPoint), hits);
}

void VisitLayer(const CanvasLayer& layer, const std::function<void(Node&, const Inherited&)>& visit) {
    Node& node = layer.Canvas->GetNode();
    VisitTree(node, UiParts::Of(node), Above(node, Purpose::Hitting), visit);
}

}  // namespace engine
