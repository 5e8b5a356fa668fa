#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class ColliderLink;
class ShapeBuilder;

/// A shape that touches others, on its node's layer. It is given in the node's space, and scales and mirrors with it.
/// It belongs to the nearest body at or above its node; with none it is static, yet may be moved.
/// A shape without area touches nothing. Setting an equal value costs nothing.
class Collider : public Component {
public:
    ~Collider() override;

    /// Shifts the shape from the node's origin.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// A trigger reports what overlaps it, stops nothing and weighs nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Mass for each unit of area; 1 by default.
    float Density() const { return _density; }
    void SetDensity(float density);

    /// The collider's own surface. Without one it has its body's.
    const std::optional<PhysicsMaterial>& Material() const { return _material; }
    void SetMaterial(const std::optional<PhysicsMaterial>& material);

    /// The body that the collider belongs to, or null.
    Body* AttachedBody() const;

    /// The world box around the shape. Like `ClosestPoint`, it works on a disabled collider too.
    Rect Bounds() const;
    /// The point of the shape that is nearest to a world point: the point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;

    /// The collider's state in the simulation, for the physics sources only.
    ColliderLink& Link() const { return *_link; }

protected:
    Collider();

    /// Describes the shape, around the origin.
    virtual void BuildShape(ShapeBuilder& shape) const = 0;
    /// To be called when `BuildShape` would describe another shape than before.
    void Reshape();

    /// Stores a measure of the shape, and reshapes when it is a new one.
    template <class T>
    void ChangeShape(T& field, const T& value) {
        if (field != value) {
            field = value;
            Reshape();
        }
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void PrefetchForTransformChange() const override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    void OnRecycled() override;

private:
    friend class ColliderLink;

    Vec2 _offset{0, 0};
    float _density = 1;
    bool _isTrigger = false;
    std::optional<PhysicsMaterial> _material;
    std::unique_ptr<ColliderLink> _link;
};

}  // namespace engine
