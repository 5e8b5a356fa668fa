/*
 * Carries out the builder's calls on one node: pictures, body settings, colliders and child nodes.
 * Places and sizes given as fractions are turned into the node's own units through its picture, so
 * the picture has to be set before anything is measured. Colliders of the body pass through
 * `AddCollider`, which reports them to the nearest physics controller above. The body functions
 * therefore set up that controller first and add their shape afterwards.
 */
#include "authored/catalogue/building/object_builder.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "authored/catalogue/catalogue.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/variants/sprites_changer.h"
#include "game/saves/models/model_provider.h"

namespace plonx {
namespace {

/// Tracing a picture rasterises it, which is too slow to do at every spawn.
struct TracedShapes {
    using Shapes = std::unordered_map<SpritePtr, std::vector<Vec2>>;

    // Kept apart because one picture may be used for both shapes. The key is the loaded picture
    // itself, not its name.
    Shapes Hulls;
    Shapes Outlines;
};

template <class Trace>
const std::vector<Vec2>& TracedOnce(TracedShapes::Shapes& shapes, const SpritePtr& picture, Trace trace) {
    // A new picture gets an empty entry, which is filled at once. The returned reference stays
    // good when more pictures are added, since an unordered map doesn't move its elements as it
    // grows.
    const auto [shape, isNew] = shapes.try_emplace(picture);
    if (isNew) {
        shape->second = trace(*picture);
    }
    return shape->second;
}

}  // namespace

// Adds a shape, makes its node one that can be tapped, and enters it with the physics controller
// on this node or the nearest above. A shape on a plain child thus belongs to the object's body,
// while one on a limb with its own body belongs to the limb. If no controller is found, the shape
// is entered nowhere.
template <class Shape>
Shape& ObjectBuilder::AddCollider() const {
    auto& collider = Add<Shape>();
    Ensure<InteractableObject>();
    if (auto* physics = _node.GetComponentInParent<ObjectsPhysicsController>()) {
        // The first collider becomes the main one and later ones are additional, so the order of
        // the calls matters. In the tree of the class comment, the trunk's box is the main
        // collider and the crown's circle an additional one.
        if (physics->ObjectCollider) {
            physics->AdditiveColliders.emplace_back(collider);
        } else {
            physics->ObjectCollider = collider;
        }
    }
    return collider;
}

ObjectController& ObjectBuilder::Controller() const {
    return *Ref(_node.GetComponentInParent<ObjectController>());
}

// `Ensure` leaves alone what the node already has, so calling this again adds nothing twice.
void ObjectBuilder::StandardParts() const {
    Ensure<ObjectsPhysicsController>();
    Ensure<ObjectCollisionsController>();
    Ensure<ObjectRenderLayersController>();
    Ensure<ObjectScaleController>();
    Ensure<ObjectFlipper>();
    Ensure<CameraFollowTarget>();
    Ensure<InteractableObject>();
}

SpriteRenderer& ObjectBuilder::Sprite(std::string_view name, int order) const {
    // The namespace is needed because inside the class `Sprite` means the method. The same goes
    // for `engine::Body` below.
    return Sprite(engine::Sprite::Load(name), order);
}

SpriteRenderer& ObjectBuilder::Sprite(SpritePtr sprite, int order) const {
    // A node has one renderer, so a second call replaces its picture. Another picture needs a
    // child node.
    auto& renderer = Ensure<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SortingLayer = SortingLayer::Middle;
    renderer.SortingOrder = order;
    return renderer;
}

SpritesChanger& ObjectBuilder::HasLooks(std::initializer_list<ObjectBuilder> more) const {
    auto& changer = Add<SpritesChanger>();
    // The order must match `Look::Pictures`: the first name there goes to this node, the second to
    // the first of `more`. Each of these nodes needs its renderer already.
    changer._spriteRenderer.emplace_back(Get<SpriteRenderer>());
    for (const ObjectBuilder& other : more) {
        changer._spriteRenderer.emplace_back(other.Get<SpriteRenderer>());
    }
    return changer;
}

// With bounds from (-1, -0.5) to (1, 0.5), the fraction (0.75, 0.5) gives the point (0.5, 0).
// Fractions below 0 or above 1 are allowed and lie outside the picture.
Vec2 ObjectBuilder::At(Vec2 fraction) const {
    const Rect& bounds = Picture()->Bounds();
    return bounds.Min + bounds.Size() * fraction;
}

PhysicsInitializationData& ObjectBuilder::Body(const Substance& substance) const {
    // Makes sure of a controller on this very node before any shape is added. Without it, the
    // shapes of a limb would be entered with the object above it.
    PhysicsInitializationData& settings = *Ensure<ObjectsPhysicsController>().DefaultInitializationModel();
    settings.Density = substance.Density;
    settings.RigidbodyPhysicsMaterial = substance.Surface;
    settings.CanBePierced = substance.CanBePierced;
    Ensure<engine::Body>();
    return settings;
}

PhysicsInitializationData& ObjectBuilder::BoxBody(const Substance& substance) const {
    PhysicsInitializationData& settings = Body(substance);
    Box();
    return settings;
}

PhysicsInitializationData& ObjectBuilder::CircleBody(const Substance& substance) const {
    // With less, what is round rolls on for a minute.
    constexpr float RollingDrag = 0.8f;
    PhysicsInitializationData& settings = Body(substance);
    settings.RigidbodyAngularDrag = RollingDrag;
    Circle();
    return settings;
}

PhysicsInitializationData& ObjectBuilder::CapsuleBody(const Substance& substance) const {
    PhysicsInitializationData& settings = Body(substance);
    Capsule();
    return settings;
}

PhysicsInitializationData& ObjectBuilder::HullBody(const Substance& substance) const {
    PhysicsInitializationData& settings = Body(substance);
    Hull();
    return settings;
}

PhysicsInitializationData& ObjectBuilder::OutlineBody(const Substance& substance) const {
    PhysicsInitializationData& settings = Body(substance);
    Outline();
    return settings;
}

Collider& ObjectBuilder::Box(const Rect& area) const {
    auto& box = AddCollider<BoxCollider>();
    // On a picture of 2 by 3 units, an area from (0.42, 0) to (0.58, 0.5) becomes a box of 0.32 by
    // 1.5. The offset goes through `At`, so it is also right where the node's origin isn't the
    // middle of its picture.
    box.SetSize(Picture()->Size() * area.Size());
    box.SetOffset(At(area.Center()));
    return box;
}

Collider& ObjectBuilder::Circle(Vec2 center, float radius) const {
    auto& circle = AddCollider<CircleCollider>();
    // Only the width counts: on a picture 2 units wide, a radius of 0.5 becomes 1 unit, whatever
    // the height.
    circle.SetRadius(Picture()->Size().x * radius);
    circle.SetOffset(At(center));
    return circle;
}

Collider& ObjectBuilder::Capsule(const Rect& area) const {
    auto& capsule = AddCollider<CapsuleCollider>();
    capsule.SetSize(Picture()->Size() * area.Size());
    capsule.SetOffset(At(area.Center()));
    return capsule;
}

Collider& ObjectBuilder::Polygon(std::initializer_list<Vec2> corners) const {
    std::vector<Vec2> points;
    for (const Vec2 corner : corners) {
        // The corners are joined in the order given, so list them around the edge.
        points.push_back(At(corner));
    }
    return AddPolygon(points);
}

Collider& ObjectBuilder::Hull() const {
    return AddPolygon(
        TracedOnce(PerRun<TracedShapes>().Hulls, Picture(), [](const auto& picture) { return picture.Hull(); }));
}

Collider& ObjectBuilder::Outline() const {
    return AddPolygon(
        TracedOnce(PerRun<TracedShapes>().Outlines, Picture(), [](const auto& picture) { return picture.Outline(); }));
}

ObjectBuilder ObjectBuilder::Child(std::string name, Vec2 position) const {
    return ObjectBuilder(_node.AddChild(std::move(name), position));
}

// Adds its box directly and not through `AddCollider`, so the zone is no part of the object's body
// and isn't made tappable.
ObjectBuilder ObjectBuilder::Zone(std::string name, const Rect& fractions) const {
    const Rect area = AreaAt(fractions);
    const ObjectBuilder zone = Child(std::move(name), area.Center());
    auto& trigger = zone.Add<BoxCollider>();
    // Needs no offset, because the child node already stands in the middle of the area.
    trigger.SetSize(area.Size());
    trigger.SetTrigger(true);
    return zone;
}

ObjectBuilder ObjectBuilder::Limb(std::string name, Vec2 position) const {
    const ObjectBuilder limb = Child(std::move(name), position);
    limb.Add<BaseComponentsKeeper>();
    limb.Add<ModelProvider>();
    return limb;
}

ObjectBuilder ObjectBuilder::Carry(const std::string& id, Vec2 position, float degrees) const {
    const ObjectBuilder carried = Child(id, position);
    carried._node.SetLocalRotation(degrees);
    // Runs the entry's own building steps on the child, so the carried object comes with all its
    // parts. An entry must not carry itself, directly or through another, or the building would
    // never end.
    CatalogueEntry(id)->ObjectData->Prefab->BuildOn(carried._node);
    return carried;
}

const SpritePtr& ObjectBuilder::Picture() const {
    const SpritePtr& picture = Get<SpriteRenderer>().Sprite();
    // A node without a renderer has already thrown in `Get`. This catches a renderer that has no
    // picture yet, and names the node so that the wrong order of calls is easy to find.
    if (!picture) {
        throw std::logic_error(fmt::format("{} has no picture to measure", _node.Path()));
    }
    return picture;
}

Collider& ObjectBuilder::AddPolygon(std::span<const Vec2> points) const {
    auto& polygon = AddCollider<PolygonCollider>();
    polygon.SetPoints(points);
    return polygon;
}

}  // namespace plonx
