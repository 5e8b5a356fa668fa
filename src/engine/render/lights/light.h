#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Light on the world, while it is enabled. Lights add up, to at most twice a thing's own colour, and never
/// reach the interface.
class Light : public Component {
public:
    engine::Color Color;
    /// Multiplies the colour; it may pass 1.
    float Intensity = 1;

    /// What falls on everything: the global light that was enabled last, or plain white without one.
    static engine::Color Ambient();
    /// Adds every point and polygon light that reaches the open view.
    static void DrawAll(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The colour times the intensity and the colour's own alpha.
    engine::Color Brightness() const;

private:
    virtual bool IsGlobal() const { return false; }
    virtual void Draw(DrawList& /*list*/) const {}
};

/// Lights the whole world evenly.
class GlobalLight final : public Light {
    bool IsGlobal() const override { return true; }
};

/// A disc or a cone of light around its node.
class PointLight final : public Light {
public:
    /// In world units, however the node is scaled. It is at full strength within the inner radius, and fades to
    /// nothing at the outer.
    float InnerRadius = 0;
    float OuterRadius = 1;
    /// The width of the cone around the node's x axis, in degrees.
    float Angle = 360;

private:
    void Draw(DrawList& list) const override;
};

/// A convex patch of light.
class PolygonLight final : public Light {
public:
    /// The corners in the node's space, of either winding.
    std::vector<Vec2> ShapePath;
    /// How far inside the path the light reaches its full strength, in the node's units.
    float Falloff = 1;

private:
    void Draw(DrawList& list) const override;
};

}  // namespace engine
