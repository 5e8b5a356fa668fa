/*
 * Reduces the objects of a scene to traits, each a text that must match exactly and numbers that
 * may differ slightly, and compares two such portraits. `Take` picks the components and adds where
 * each one sits, while `TraitOf` describes what is particular to its kind. `DifferenceTo` pairs
 * the traits off regardless of order and reports those left without a partner.
 */
#include "support/scene_portrait.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/joints/length_joint.h"
#include "engine/render/lights/light.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/world_text.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/object_controller.h"

namespace plonx {
namespace {

using Trait = ScenePortrait::Trait;

/// Leaves room for the flicker of a flame.
constexpr float Tolerance = 0.03f;

Trait TraitOfJoint(const Joint& joint) {
    const Body* other = joint.ConnectedBody();
    Trait trait{fmt::format("{} to {}", joint.ClassName(), other ? other->GetNode().Name() : "the world"),
                {joint.WorldAnchor().x, joint.WorldAnchor().y}};
    if (const auto* link = joint.As<LengthJoint>()) {
        trait.Numbers.insert(trait.Numbers.end(),
                             {link->Distance(), joint.WorldConnectedAnchor().x, joint.WorldConnectedAnchor().y});
    }
    if (const auto* hinge = joint.As<HingeJoint>(); hinge && hinge->UsesLimits()) {
        // Dividing by 90 brings the angle to the scale of `Tolerance`, assuming degrees: a turn of
        // 2 gives 0.022 and passes, one of 3 gives 0.033 and does not.
        trait.Numbers.insert(trait.Numbers.end(), {hinge->Limits().Lower, hinge->JointAngle() / 90});
    }
    return trait;
}

/// The share of a sprite that wounds have left.
float WholeShare(const SpriteRenderer::AlphaMap& holes) {
    // Without a map nothing is missing, so the sprite counts as whole. Otherwise the result is the
    // mean alpha over the area: with 25 of 100 pixels at 0 and the rest at 1, it is 0.75.
    if (!holes.Texture) {
        return 1;
    }
    const auto& [left, bottom, width, height] = holes.Area;
    float sum = 0;
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            sum += holes.Texture->Pixel(x, y).ToColor().A;
        }
    }
    return sum / static_cast<float>(width * height);
}

// The first kind that fits decides, and a component of no listed kind gives nothing and stays out
// of the portrait. A sprite renderer without a sprite is passed over by the first test.
std::optional<Trait> TraitOf(Component& component) {
    const Node& node = component.GetNode();
    if (const auto* sprite = component.As<SpriteRenderer>(); sprite && sprite->Sprite()) {
        // The far corner in world space, together with the node's position that `Take` adds, shows
        // a change of rotation or scale that the position alone would miss.
        const Vec2 corner = node.TransformPoint(sprite->Area().Max);
        const Color tint = sprite->Color * sprite->Material.Color;
        return Trait{fmt::format("sprite {} {}", sprite->Sprite()->Name(), sprite->SortingOrder),
                     {corner.x, corner.y, tint.R, tint.G, tint.B, tint.A, sprite->Material.StopBurning,
                      WholeShare(sprite->Holes)}};
    }
    if (const auto* group = component.As<SortingGroup>()) {
        return Trait{fmt::format("group {} {}", SortingLayerName(group->SortingLayer), group->SortingOrder), {}};
    }
    if (const auto* line = component.As<LineRenderer>()) {
        return Trait{"line", {line->Width}};
    }
    if (const auto* text = component.As<WorldText>()) {
        return Trait{"text " + text->Text(), {}};
    }
    if (const auto* light = component.As<Light>()) {
        Trait trait{"light", {light->Color.R, light->Color.G, light->Color.B}};
        // Corners are taken in world space, two numbers each, so shapes with different numbers of
        // corners can never match.
        if (const auto* shaped = light->As<PolygonLight>()) {
            for (const Vec2 corner : shaped->ShapePath) {
                const Vec2 point = node.TransformPoint(corner);
                trait.Numbers.insert(trait.Numbers.end(), {point.x, point.y});
            }
        }
        return trait;
    }
    if (const auto* body = component.As<Body>()) {
        return Trait{fmt::format("body {} {} {}", static_cast<int>(body->Type()), static_cast<int>(body->Constraints()),
                                 body->IsSimulated()),
                     {std::log1p(body->Mass()), body->GravityScale(), body->Drag(), body->AngularDrag()}};
    }
    if (const auto* collider = component.As<Collider>()) {
        // A weapon that was held stays on the characters' layer, where it differs only in missing debris.
        const bool isOrdinary = node.Layer() == GameObjectPhysicsLayer::Ragdoll;
        // Colliders on the `Ragdoll` layer are written as layer 0, so moving between those two
        // layers makes no difference.
        return Trait{fmt::format("collider {} {}", isOrdinary ? 0 : node.Layer(), collider->IsTrigger()), {}};
    }
    if (const auto* joint = component.As<Joint>()) {
        return TraitOfJoint(*joint);
    }
    return std::nullopt;
}

// Each pair of numbers must lie closer than `Tolerance`: 1.00 matches 1.02 but not 1.04. Lists of
// unequal length differ, and NaN matches nothing, not even itself.
bool IsSame(const Trait& a, const Trait& b) {
    const auto isNear = [](float x, float y) { return std::abs(x - y) < Tolerance; };
    return a.Text == b.Text && std::ranges::equal(a.Numbers, b.Numbers, isNear);
}

std::string LineOf(char sign, const Trait& trait) {
    return fmt::format("{} {} [{:.2f}]\n", sign, trait.Text, fmt::join(trait.Numbers, " "));
}

}  // namespace

ScenePortrait ScenePortrait::Take() {
    ScenePortrait portrait;
    for (Component* component : Scenes::FindComponents<Component>()) {
        const Node& node = component->GetNode();
        const auto* object = node.GetComponentInParent<ObjectController>();
        // Only enabled components at or beneath an `ObjectController` count, so the scenery around
        // the objects is left out.
        if (std::optional<Trait> trait = object && component->IsEnabled() ? TraitOf(*component) : std::nullopt) {
            trait->Text = fmt::format("{}/{}: {}", object->GetNode().Name(), node.Name(), trait->Text);
            // The position goes in front, so every trait begins with its node's x and y, and an
            // object that moved shows up in all of its traits.
            trait->Numbers.insert(trait->Numbers.begin(), {node.Position().x, node.Position().y});
            portrait._traits.push_back(*std::move(trait));
        }
    }
    return portrait;
}

// Empty when the portraits agree. A minus marks a trait that only this portrait has, a plus one
// that only the later has, so a changed trait appears once under each sign.
std::string ScenePortrait::DifferenceTo(const ScenePortrait& later) const {
    std::string difference;
    std::vector<Trait> unmatched = later._traits;
    for (const Trait& trait : _traits) {
        const auto match = std::ranges::find_if(unmatched, [&](const Trait& other) { return IsSame(trait, other); });
        if (match == unmatched.end()) {
            difference += LineOf('-', trait);
        } else {
            // A matched trait is used up, so two equal traits here need two in the later portrait.
            unmatched.erase(match);
        }
    }
    for (const Trait& trait : unmatched) {
        difference += LineOf('+', trait);
    }
    return difference;
}

}  // namespace plonx
