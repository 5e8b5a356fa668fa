/*
 * Instantiates the pointing hand under a given root and forwards modes and targets to it.
 * CreateHand has to come first: the setters drop a request made while there is no hand, and it is
 * not replayed later.
 */
#include "game/tutorial/hand/hand_tutorial_service.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/hand/tutorial_hand.h"

namespace plonx {

void HandTutorialService::CreateHand(UiRect& root, SandboxTutorialService& service) {
    const Ref<ObjectsSpawner> spawner = ObjectsSpawner::Instance();
    auto& hand = spawner->InstantiatePrefab<TutorialHand>(_baseHand, &root.GetNode());
    _hand = &hand;
    // The hand needs its service before its first update, which would otherwise switch its node
    // off.
    hand.SetService(service);
    hand.Spawn();
}

void HandTutorialService::MoveHandToPosition(RedDotPlacement* position) const {
    if (_hand) {
        _hand->SetTarget(position);
    }
}

void HandTutorialService::SetHandState(HandTutorialStep step) const {
    if (_hand) {
        _hand->SetState(step);
    }
}

// Clears the second target as well, which leaves a swipe without the pair that it needs.
void HandTutorialService::SetObjectTarget(Node* target) const {
    if (_hand) {
        _hand->SetTargets(target, nullptr);
    }
}

void HandTutorialService::SetObjectTargets(std::array<Node*, 2> targets) const {
    if (_hand) {
        _hand->SetTargets(targets[0], targets[1]);
    }
}

TutorialHand* HandTutorialService::Hand() const {
    return _hand.Get();
}

}  // namespace plonx
