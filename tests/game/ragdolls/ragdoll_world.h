/*
 * Gives ragdoll tests a world with a camera, short ways to a ragdoll's bones, layers and health,
 * and a finger that drags. Install has to run first, because Grab and DragTo turn world points
 * into screen points through the camera it makes. A drag goes Grab, then DragTo as often as
 * needed, then Release; the drag manager kept in the fixture carries the hold from one call to the
 * next.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/dragging/ragdoll_drag_and_drop_manager.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"
#include "harness/object_world.h"

namespace plonx {

/// The world of objects with a camera, and a finger that drags bones.
class RagdollWorld : public ObjectWorld {
protected:
    // Height of the hip above the ground at scale 1. It places new ragdolls and is also the height
    // that Stands compares with.
    static constexpr float HipHeight = 0.38f;

    void Install(Scene& scene) override {
        _camera = scene.AddRoot("Camera").AddComponent<Camera>();
        scene.Services().BindInstance(*_camera);
    }

    RagdollController& SpawnRagdoll(Vec2 hip = {0, HipHeight}, const std::string& id = "human_ragdoll") {
        return *Spawn(id, hip).As<RagdollController>();
    }

    /// Saves and loads a world that holds one ragdoll.
    RagdollController& Reload() { return *SaveAndLoad().at(0)->As<RagdollController>(); }

    static Node& BoneOf(const RagdollController& ragdoll, BoneType bone) {
        return ragdoll._balancerRoot->BoneControllers().at(bone)->GetNode();
    }
    static RagdollBonePart& LayerOf(const RagdollController& ragdoll, BoneType bone, RagdollBonePartType layer) {
        return *ragdoll._balancerRoot->BoneControllers().at(bone)->GetRagdollBonePart(layer);
    }
    static RagdollHealthControllerPart& HealthOf(const RagdollController& ragdoll, BoneType bone) {
        return BoneOf(ragdoll, bone).RequireComponent<RagdollHealthControllerPart>();
    }

    /// In the middle of the bone, without a push.
    static void Hit(const RagdollController& ragdoll, BoneType bone, float damage) {
        HealthOf(ragdoll, bone).Damage(BoneOf(ragdoll, bone).Position(), damage, DamageType::Shoot, false, {});
    }

    /// From upright, in degrees.
    static float Tilt(const RagdollController& ragdoll, BoneType bone = BoneType::CHEST_MID) {
        return DeltaAngle(0, BoneOf(ragdoll, bone).Rotation());
    }

    // At scale 1 the hip must be between 0.365 and 0.395 above the ground; at scale 2 the range
    // doubles to 0.73 to 0.79. The limit of six degrees for the chest does not scale.
    static testing::AssertionResult Stands(const RagdollController& ragdoll, float ground = 0, float scale = 1) {
        const float height = ragdoll.GetFollowPoint().Position().y - ground;
        if (std::abs(height - HipHeight * scale) < 0.015f * scale && std::abs(Tilt(ragdoll)) < 6) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "hip at " << height << ", chest at " << Tilt(ragdoll) << " degrees";
    }

    // An ASSERT that fails here leaves only this helper, so the calling test goes on to its
    // DragTo. The manager has to report the object at the root of the bone, since a bone is only a
    // part of what is dragged.
    void Grab(Node& bone) {
        ObjectController* grabbed = nullptr;
        const InputData finger(1, _camera->WorldToScreen(bone.Position()));
        ASSERT_TRUE(_dragging.TryOnPointerDownRagdoll(finger, {.Objects = {bone}}, grabbed));
        ASSERT_EQ(&grabbed->GetNode(), &bone.Root());
    }
    void DragTo(Vec2 point) {
        EXPECT_TRUE(_dragging.TryOnPointerMoveRagdoll(InputData(1, _camera->WorldToScreen(point))));
    }
    void Release() { EXPECT_TRUE(_dragging.TryOnPointerUpRagdoll()); }

    Ref<Camera> _camera;
    RagdollDragAndDropManager _dragging;
};

}  // namespace plonx
