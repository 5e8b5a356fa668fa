/*
 * Turns a touch by the right ragdoll bone into a bite. The collision handler finds the ragdoll's
 * animation controller, starts the eating animation on it, and then uses up the object: renderers
 * on, pieces released, object destroyed. The animation runs in a free routine that refers only to
 * the eater, so it can outlast the food.
 */
#include "game/ragdolls/animation/play_animation_on_collision.h"

#include "engine/injection/container.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/destruction/releases_pieces_on_destroy.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"

namespace plonx {
namespace {

/// It belongs to the eater, since the food is gone long before it ends.
Routine PlayFor(Ref<RagdollAnimationController> eater, RagdollAnimationPtr animation, float seconds,
                RagdollAnimationPtr next) {
    // Read before PlayAnimation, which replaces the current container.
    const RagdollAnimationPtr previous = eater->CurrentAnimationContainer();
    eater->PlayAnimation(animation);
    co_await Seconds(seconds);
    // A bite taken while chewing must not go back to chewing, or that would never end.
    if (next || previous != animation) {
        eater->PlayAnimation(next ? next : previous);
    }
}

}  // namespace

void PlayAnimationOnCollision::Construct(Container& container) {
    container.Fill(_destructionService);
}

void PlayAnimationOnCollision::Start() {
    Ref(FindSibling<ObjectCollisionsController>())
        ->CollisionEntered.Subscribe(this, &PlayAnimationOnCollision::OnCollision);
}

void PlayAnimationOnCollision::OnCollision(const Collision& collision) {
    RagdollAnimationController* eater = _eaten || !collision.Other ? nullptr : FindEater(collision.Other->GetNode());
    if (!eater) {
        return;
    }
    // Set before anything else happens, so that further contacts of the same object find no eater
    // and it is eaten once.
    _eaten = true;
    PlayFor(eater, _targetAnimation, _targetAnimationTime, _nextAnimation);
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        renderer->SetEnabled(true);
    }
    if (_releasesPiecesOnDestroy) {
        _releasesPiecesOnDestroy->ReleasePieces();
    }
    // Comes last, after the steps that still need the object's renderers and pieces.
    _destructionService->DestroyByController(*Ref(FindSibling<ObjectController>()));
}

RagdollAnimationController* PlayAnimationOnCollision::FindEater(const Node& touched) const {
    // A touch counts only if the node has a bone of the wanted type. From there the search goes up
    // to the ragdoll and down again to its animation controller, which may sit on an inactive
    // node. Any missing link gives null, which means no bite.
    const auto* bone = touched.GetComponent<RagdollBoneController>();
    const auto* ragdoll =
        bone && bone->BoneType() == _boneType ? touched.GetComponentInParent<RagdollController>() : nullptr;
    return ragdoll ? ragdoll->GetNode().GetComponentInChildren<RagdollAnimationController>(Inactive::Include) : nullptr;
}

}  // namespace plonx
