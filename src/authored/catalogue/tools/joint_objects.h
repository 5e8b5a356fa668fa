#pragma once

#include "authored/catalogue/building/object_builder.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"

namespace plonx {

enum class LinkShape {
    Straight,
    Sagging,

    /// A swinging chain that carries what is put on it.
    Bridge,
};

/// How a drawn joint looks and wears. The pictures are named as in `assets/art`.
struct LinkLook {
    const char* Pattern = nullptr;
    float Width = 0;

    /// False for a pattern that has an outline of its own.
    bool IsOutlined = true;
    LinkShape Shape = LinkShape::Straight;
    const char* Start = nullptr;

    /// Null for the same as at the start.
    const char* End = nullptr;

    /// What it takes to cut or shoot it through. With none it is immaterial: everything passes through it.
    float HitPoints = 0;
};

/// The parts that the object of every joint has. One of the two below completes it.
void BuildJointObject(ObjectBuilder& joint);

/// A joint that is placed by a tap.
void BuildPin(ObjectBuilder& pin, const char* picture);

/// A joint that is drawn between two points.
void BuildLink(ObjectBuilder& link, const LinkLook& look);

}  // namespace plonx
