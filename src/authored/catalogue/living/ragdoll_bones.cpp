#include "authored/catalogue/living/ragdoll_bones.h"

#include <algorithm>
#include <map>

#include "authored/catalogue/living/ragdoll_figure.h"
#include "authored/catalogue/living/ragdoll_puppet.h"
#include "authored/catalogue/living/ragdolls.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/effectors/displacement.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/balance/ragdoll_part_balancer.h"
#include "game/ragdolls/dragging/drag_ragdoll.h"
#include "game/ragdolls/erosion/sprite_dissolve.h"
#include "game/ragdolls/health/collision_detector.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/skeleton/ragdoll_chin_controller.h"
#include "game/ragdolls/skeleton/ragdoll_eyes.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/ragdolls/sprites/material_controller.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"

namespace plonx {
namespace {

using enum RagdollBonePartType;
using figure::Bone;
using figure::PixelsPerUnit;

constexpr Substance Flesh{.Surface = {.Friction = 0.6f}, .CanBePierced = true};
constexpr float AuthoredMassPerKilogram = 10;
/// Bones are turned by their angular velocity. With the inertia that their shapes give, the figure slumps.
constexpr float InertiaFactor = 10;
/// With this a character floats with its head above the water.
constexpr float Buoyancy = 1.55f;
// These let a limp figure come to rest.
constexpr float AngularDrag = 1.5f;
constexpr JointMotor JointFriction{.Speed = 0, .MaxForce = 0.12f};

/// Slower impacts do no harm, such as that of a character dropped from the top of the screen.
constexpr float HarmfulImpactSpeed = 8.5f;
constexpr float ImpactDamageFactor = 3;

// How deep a hit goes: a clean hole in clothes and skin, and one in the meat that shows a dot of bone and grows.
constexpr float SurfaceErosion = 5;
constexpr float MeatErosion = 0.75f;
constexpr float BareBoneErosion = 0.9f;

constexpr int OrdersPerBone = 10;

/// Positive, so that a held weapon can go just behind a hand.
int OrderOf(const Bone& bone, RagdollBonePartType layer) {
    return bone.Depth * OrdersPerBone + static_cast<int>(layer);
}

SpritePtr PictureOf(const Bone& bone, RagdollBonePartType layer, const RagdollKind& kind) {
    if (layer == Dress || kind.Lacks(layer)) {
        return TransparentBoneSprite();
    }
    const std::string_view folder = layer == Skeleton ? "skeleton" : layer == Meat ? "meat" : kind.Art;
    return Sprite::Load(fmt::format("characters/{}/{}", folder, bone.Art));
}

float ErosionOf(RagdollBonePartType layer, const RagdollKind& kind) {
    if (layer == Skeleton) {
        return kind.Lacks(Meat) ? BareBoneErosion : 0;
    }
    return layer == Meat ? MeatErosion : SurfaceErosion;
}

void AddLayer(const ObjectBuilder& limb, const Bone& bone, RagdollBonePartType type, const RagdollKind& kind) {
    const ObjectBuilder layer = limb.Child(std::string(NameOf(type)));
    auto& part = layer.Add<RagdollBonePart>();
    part.partType = type;
    part.spriteRenderer = layer.Sprite(PictureOf(bone, type, kind), OrderOf(bone, type));
    // Acid and the exploder dissolve what covers the bones; the bones themselves stay, and are spared the room that a
    // part of their own takes in every save and rewind snapshot.
    if (type != Skeleton) {
        layer.Add<MaterialController>()._renderer = part.spriteRenderer;
    }
    if (type == Dress) {
        part.DeactivatePart();
    } else if (type == Skin) {
        part.coveredParts = limb.Get<CollisionDetector>().boneParts;
    }
    // A layer that can never show a hole takes no room in the atlas or in saves.
    if (const float erosion = ErosionOf(type, kind); erosion > 0 && !kind.Lacks(type)) {
        layer.Add<SpriteDissolve>().DefaultInitializationModel()->destroyStrength = erosion;
    }
    limb.Get<RagdollBoneController>().ragdollBonePartDictionary.AddValue(type, part);
    limb.Get<CollisionDetector>().boneParts.emplace_back(part);
}

Collider& AddCollider(const ObjectBuilder& limb, const figure::Shape& shape) {
    const Vec2 size = shape.Size / PixelsPerUnit;
    if (size.x == size.y) {
        limb.Add<CircleCollider>().SetRadius(size.x / 2);
    } else {
        limb.Add<BoxCollider>().SetSize(size);
    }
    auto& collider = limb.Get<Collider>();
    collider.SetOffset(shape.Offset / PixelsPerUnit);
    return collider;
}

void AddBody(const ObjectBuilder& limb, const Bone& bone) {
    PhysicsInitializationData& settings = limb.Body(Flesh);
    settings.UseAutoMass = false;
    settings.ConstantMass = bone.Mass * AuthoredMassPerKilogram;
    settings.RigidbodyAngularDrag = AngularDrag;
    limb.Get<Body>().SetInertiaFactor(InertiaFactor);
    limb.Get<ObjectsPhysicsController>().ObjectCollider = AddCollider(limb, bone.Collider);
    limb.Add<Displacement>().Share = Buoyancy;
    limb.Add<ObjectCollisionsController>();
    limb.Add<InteractableObject>();
}

void AddHinge(const ObjectBuilder& limb, const Bone& bone, const ObjectBuilder& parent) {
    auto& hinge = limb.Add<HingeJoint>();
    hinge.SetConnectedBody(&parent.Get<Body>());
    hinge.SetAnchor(Rotated(bone.Hinge - bone.Center, -bone.Rotation) / PixelsPerUnit);
    hinge.SetMotor(JointFriction);
    hinge.SetUsesMotor(true);
    if (bone.Limits) {
        hinge.SetLimits(*bone.Limits);
    }
}

void AddHealth(const ObjectBuilder& limb, float hitPoints) {
    const auto health = std::make_shared<HealthInitializationModelContainer>();
    health->Model->InitialHealth = hitPoints;
    health->Model->CollisionMinVelocityToDamageObject = HarmfulImpactSpeed;
    health->Model->CollisionVelocityDamageMult = ImpactDamageFactor;
    limb.Add<RagdollHealthControllerPart>().DefaultHealthDataContainer = health;
    limb.Add<CollisionDetector>();
}

ObjectBuilder AddBone(const ObjectBuilder& parent, const Bone& bone, const Node& puppetRoot, const RagdollKind& kind) {
    const ObjectBuilder limb = parent.Limb(std::string(NameOf(bone.Type)));
    AddBody(limb, bone);
    if (bone.Parent != BoneType::None) {
        const Bone& above = figure::BoneOf(bone.Parent);
        limb.GetNode().SetLocalPosition(Rotated(bone.Center - above.Center, -above.Rotation) / PixelsPerUnit);
        limb.GetNode().SetLocalRotation(bone.Rotation - above.Rotation);
        AddHinge(limb, bone, parent);
    }
    limb.Add<RagdollBoneController>().boneType = bone.Type;
    limb.Add<RagdollPartBalancer>().targetBone = puppetRoot.Find(puppet::PathOf(bone.Type));
    limb.Add<DragRagdoll>();
    AddHealth(limb, bone.HitPoints * kind.Toughness);
    for (const RagdollBonePartType layer : {Skeleton, Meat, Skin, Dress}) {
        AddLayer(limb, bone, layer, kind);
    }
    return limb;
}

void AddFace(const ObjectBuilder& head, const ObjectBuilder& chin, const RagdollKind& kind) {
    const ObjectBuilder eyes = head.Child("Eyes", figure::EyesOnHead / PixelsPerUnit);
    eyes.Sprite(fmt::format("characters/{}/eyes", kind.Art), OrderOf(figure::BoneOf(BoneType::HEAD_MID), Dress));
    eyes.Add<RagdollEyes>();

    // A helmet covers eyes, hair and hat.
    RagdollBonePart& helmet = *head.Get<RagdollBoneController>().GetRagdollBonePart(Dress);
    helmet.spriteRenderer->SortingOrder = OrderOf(figure::BoneOf(BoneType::HEAD_TOP), Dress) + 1;

    const JointLimits open = chin.Get<HingeJoint>().Limits();
    auto& jaw = chin.Add<RagdollChinController>();
    jaw.headDressPart = helmet;
    jaw.withoutHeadDressJointLimits = {open.Lower, open.Upper};
    jaw.withDressJointLimits = {open.Lower / 4, open.Upper};
}

}  // namespace

ObjectBuilder BuildBones(const ObjectBuilder& root, const Node& puppetRoot, const RagdollKind& kind) {
    std::map<BoneType, ObjectBuilder> limbs{{BoneType::None, root}};
    for (const Bone& bone : figure::Bones()) {
        limbs.emplace(bone.Type, AddBone(limbs.at(bone.Parent), bone, puppetRoot, kind));
    }
    AddFace(limbs.at(BoneType::HEAD_MID), limbs.at(BoneType::CHIN_MID), kind);
    return limbs.at(BoneType::HIP_MID);
}

}  // namespace plonx
