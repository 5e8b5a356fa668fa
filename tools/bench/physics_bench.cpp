/*
 * Drops a hundred jointed figures onto a wide box and times each frame of the fall. The scene is
 * built once before the loop, so every iteration continues from the last one, and the result is
 * the mean over a pile that keeps growing denser. The number of iterations is fixed for that
 * reason: another count would measure another stretch of the fall.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/capsule_collider.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int FigureCount = 100;
constexpr int FiguresInARow = 10;
/// The numbers of bones in the limbs, which make 18 with the hip.
constexpr int LimbLengths[] = {5, 3, 3, 3, 3};
constexpr float BoneLength = 0.12f;
constexpr int StepsToPileUp = 300;

// Each new collider is set to ignore all earlier ones of its figure, which makes 153 pairs for 18
// bones. Bones are 0.156 long but sit 0.12 apart, so neighbours overlap and would push each other
// away.
Body& AddBone(Node& node, std::vector<Collider*>& siblings) {
    auto& collider = node.AddComponent<CapsuleCollider>();
    collider.SetSize({BoneLength * 1.3f, 0.05f});
    for (Collider* sibling : siblings) {
        Physics::IgnoreCollision(collider, *sibling);
    }
    siblings.push_back(&collider);
    auto& body = node.AddComponent<Body>();
    body.SetInertiaFactor(10);
    return body;
}

void AddFigure(Vec2 position) {
    std::vector<Collider*> colliders;
    Body& hip = AddBone(Scenes::Persistent().AddRoot("Figure", position), colliders);
    float angle = 90;
    for (const int length : LimbLengths) {
        Body* parent = &hip;
        for (int i = 0; i < length; ++i) {
            // Only a limb's first bone is turned, by 90, 162, 234, 306 or 378 degrees; the others
            // inherit it from their parent and continue straight on.
            Node& node = parent->GetNode().AddChild("Bone", DirectionOf(i == 0 ? angle : 0) * BoneLength);
            node.SetLocalRotation(i == 0 ? angle : 0);
            Body& bone = AddBone(node, colliders);
            auto& hinge = node.AddComponent<HingeJoint>();
            hinge.SetAnchor({-BoneLength / 2, 0});
            hinge.SetConnectedBody(parent);
            hinge.SetLimits({-45, 45});
            parent = &bone;
        }
        angle += 72;
    }
}

/// A whole frame with one step, while a hundred jointed figures fall on each other.
void FiguresPileUp(benchmark::State& state) {
    Runtime runtime;
    Scenes::Persistent().AddRoot("Ground", {0, -1}).AddComponent<BoxCollider>().SetSize({200, 2});
    for (int i = 0; i < FigureCount; ++i) {
        // Figure 0 starts at (0, 1.2) and figure 99 at (10.8, 12).
        AddFigure(Vec2(i % FiguresInARow, 1 + i / FiguresInARow) * 1.2f);
    }
    for ([[maybe_unused]] auto iteration : state) {
        runtime.RunFrame(Time::DefaultFixedStep);
    }
}
BENCHMARK(FiguresPileUp)->Iterations(StepsToPileUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
