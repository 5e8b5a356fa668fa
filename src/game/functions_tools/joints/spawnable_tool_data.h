#pragma once

#include <limits>

#include "engine/render/renderers/material.h"
#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/objects/catalogue/object_identification.h"

namespace plonx {

/// The record of a tool that places an object of its own to hold a joint. It is also that object's identification,
/// so a save finds the authored record again by `Id`.
class AbstractSpawnableToolData : public AbstractToolData, public ISpawnableObjectParams {
public:
    float ConnectionBreakForce = std::numeric_limits<float>::max();

    AbstractSpawnableToolData() { ObjectType = ObjectType::Tool; }

    void Members(Archive& saved) override;
    void AfterRead() override { ObjectType = ObjectType::Tool; }
};

/// How the line of a drawn tool is painted.
struct LineMaterial {
    engine::Material Material;

    /// Repeats along the line; null for a plain one.
    SpritePtr Pattern;
};

/// What a tool adds whose object is drawn from one point to another.
struct ConnectingToolSettings {
    /// A shorter drag places nothing.
    float MinSpawnDistance = 0.1f;
    LineMaterial RenderMaterial;

    /// The line has one point for each such length. The spelling is that of the saves.
    float InitialSegmentLenght = 0.2f;

    /// Also the radius of the line's collider.
    float LineWidth = 0.05f;
    float ColliderSimplifyTolerance = 0.1f;

    /// Whether the line sags by its slack.
    bool Animate = true;
    std::string PathForTutorial;
};

/// What a tool adds whose object is placed by one tap.
struct SimpleToolSettings {
    std::string PathForTutorial;
};

/// What such a tool adds that joins two bodies.
struct OverlapToolSettings {
    /// How far around the tap it looks for the second body.
    float OverlapCheckRadius = 0.01f;
};

class SpawnableConnectingToolData : public AbstractSpawnableToolData, public ConnectingToolSettings {
public:
    void Members(Archive& saved) override;
};

class SpawnableSimpleToolData : public AbstractSpawnableToolData, public SimpleToolSettings {};

class SpawnableOverlapToolData : public SpawnableSimpleToolData, public OverlapToolSettings {
public:
    void Members(Archive& saved) override;
};

class RopeToolData final : public Model<RopeToolData, SpawnableConnectingToolData> {};
class SpringToolData final : public Model<SpringToolData, SpawnableConnectingToolData> {};
class RigidHitchToolData final : public Model<RigidHitchToolData, SpawnableConnectingToolData> {};
class HingeHitchToolData final : public Model<HingeHitchToolData, SpawnableConnectingToolData> {};
class PhaseLinkData final : public Model<PhaseLinkData, SpawnableConnectingToolData> {};
class CommandWireData final : public Model<CommandWireData, SpawnableConnectingToolData> {};
class NailToolData final : public Model<NailToolData, SpawnableSimpleToolData> {};
class HingeJointToolData final : public Model<HingeJointToolData, SpawnableOverlapToolData> {};
class StapleToolData final : public Model<StapleToolData, SpawnableOverlapToolData> {};

}  // namespace plonx
