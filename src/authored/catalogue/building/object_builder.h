#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "authored/catalogue/building/materials.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/physics/physics_models.h"

namespace plonx {

class ObjectController;
class ObjectsPhysicsController;
class SpritesChanger;

/// Builds one node of an object, so that the object reads like a data sheet. The root arrives with the parts that every
/// object has, and references between parts are filled in afterwards. What other concerns add (health, heat, weapons)
/// are free functions that take a builder.
///
///     void BuildTree(ObjectBuilder& tree) {
///         tree.Sprite("plants/tree");
///         tree.Body(materials::Wood);
///         tree.Box({{0.42f, 0}, {0.58f, 0.5f}});
///         tree.Circle({0.5f, 0.66f}, 0.48f);
///     }
///
/// Saves find nodes by name and parts by class: adding either keeps old saves valid, and renaming does not.
class ObjectBuilder {
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    explicit ObjectBuilder(Node& node) : _node(node) {}

    Node& GetNode() const { return _node; }
    /// The controller on this node or the nearest one above.
    ObjectController& Controller() const;

    /// Parts wake in the order in which they are added.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return _node.AddComponent<T>(std::forward<Args>(args)...);
    }
    /// The node's `T`, added first if it has none.
    template <class T>
    T& Ensure() const {
        return _node.EnsureComponent<T>();
    }
    /// Throws when the node has none.
    template <class T>
    T& Get() const {
        return _node.RequireComponent<T>();
    }

    /// Physics, collisions, render layers, scale, flipping and a target for the camera.
    void StandardParts() const;

    // The picture

    /// The node's picture, by its name in `assets/art`. A higher order is drawn over the object's other pictures.
    SpriteRenderer& Sprite(std::string_view name, int order = 0) const;
    SpriteRenderer& Sprite(SpritePtr sprite, int order = 0) const;
    /// Lets the looks of the catalogue entry replace this node's picture and then those of `more`, in that order.
    SpritesChanger& HasLooks(std::initializer_list<ObjectBuilder> more = {}) const;
    /// The point of the node at these fractions of its picture, from the bottom left.
    Vec2 At(Vec2 fraction) const;
    Rect AreaAt(const Rect& fractions) const { return {At(fractions.Min), At(fractions.Max)}; }

    // The body

    /// A body whose mass follows from its colliders. Returns its settings, for more tuning.
    PhysicsInitializationData& Body(const Substance& substance) const;
    /// A body with one collider that fits the picture; see the shapes below.
    PhysicsInitializationData& BoxBody(const Substance& substance) const;
    PhysicsInitializationData& CircleBody(const Substance& substance) const;
    PhysicsInitializationData& CapsuleBody(const Substance& substance) const;
    PhysicsInitializationData& HullBody(const Substance& substance) const;
    PhysicsInitializationData& OutlineBody(const Substance& substance) const;

    // Colliders, measured in fractions of the picture. Each belongs to the nearest body, and can be tapped.

    Collider& Box(const Rect& area = Whole) const;
    /// The radius is a fraction of the picture's width.
    Collider& Circle(Vec2 center = {0.5f, 0.5f}, float radius = 0.5f) const;
    Collider& Capsule(const Rect& area = Whole) const;
    /// It may be concave.
    Collider& Polygon(std::initializer_list<Vec2> corners) const;
    /// A convex polygon around the picture: nearly as cheap as a box.
    Collider& Hull() const;
    /// The picture's own edge, hollows and all. It costs several polygons.
    Collider& Outline() const;

    // More nodes

    /// A plain node, for another picture, collider or marker.
    ObjectBuilder Child(std::string name, Vec2 position = {}) const;
    /// A node in the middle of that area, with a trigger box that fills it: a zone that notices what enters it.
    ObjectBuilder Zone(std::string name, const Rect& fractions) const;
    /// A node that keeps and saves its own parts, and whose pose is saved: a limb, a wheel, a door.
    ObjectBuilder Limb(std::string name, Vec2 position = {}) const;
    /// A whole catalogue object inside this one, on a node that is named by its id.
    ObjectBuilder Carry(const std::string& id, Vec2 position = {}, float degrees = 0) const;

private:
    const SpritePtr& Picture() const;
    template <class Shape>
    Shape& AddCollider() const;
    Collider& AddPolygon(std::span<const Vec2> points) const;

    Node& _node;
};

}  // namespace plonx
