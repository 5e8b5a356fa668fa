/*
 * Keeps a score and an on/off flag in the saved runtime state and mirrors them onto a text and a
 * board node. ScoreboardTrigger feeds it, and the two Change methods write the state and the scene
 * together. ShowState pushes the whole state out again after a start or a restore.
 */
#include "game/content/scoreboard/sport_scoreboard_controller.h"

#include <cmath>
#include <string>

#include "engine/injection/container.h"
#include "engine/physics/body.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/object_controller.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"

namespace plonx {

const SavedType<ScoreboardInitializationModel> ScoreboardInitializationModelType("ScoreboardInitializationModel");
const SavedType<ScoreboardRuntimeModel> ScoreboardRuntimeModelType("ScoreboardRuntimeModel");

void ScoreboardRuntimeModel::Members(Archive& saved) {
    saved("Score", Score);
    saved("IsActivated", IsActivated);
}

void SportScoreboardController::Validate() {
    if (!_objectFlipper) {
        _objectFlipper = GetNode().GetComponentInParent<AbstractObjectFlipper>();
    }
}

void SportScoreboardController::Start() {
    if (_objectFlipper) {
        _objectFlipper->OnObjectFlippedEvent.Subscribe(this, &SportScoreboardController::TurnBoard);
        // The event reports only later flips, so a prop that is already mirrored is recognised by
        // its negative world x scale.
        if (_objectFlipper->GetNode().LossyScale().x < 0) {
            TurnBoard(true);
        }
    }
    _hasStarted = true;
    ShowState();
}

void SportScoreboardController::ApplyModels() {
    // Models that arrive before Start need no showing here, because Start shows whatever state it
    // finds.
    if (_hasStarted) {
        ShowState();
    }
}

void SportScoreboardController::ShowState() {
    ChangeScore(Score());
    ChangeActivatedState(IsActivated());
}

void SportScoreboardController::ChangeScore(int scores) {
    EditState().Score = scores;
    if (_scoreText) {
        _scoreText->SetText(std::to_string(scores));
    }
}

void SportScoreboardController::ChangeActivatedState(bool state) {
    EditState().IsActivated = state;
    if (_scroreboard) {
        _scroreboard->SetActive(state);
    }
}

void SportScoreboardController::TurnBoard(bool isFlipped) {
    if (!_scroreboard) {
        return;
    }
    const Vec3 scale = _scroreboard->LocalScale();
    // The sign is set from the absolute value, not toggled, so repeated calls agree: an x scale of
    // 2 becomes -2 when flipped and stays -2 if flipped is reported again.
    _scroreboard->SetLocalScale({isFlipped ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void ScoreboardTrigger::Construct(Container& container) {
    _bonusCollection = container.TryResolve<BonusObjectCollectionService>();
}

void ScoreboardTrigger::OnTriggerEnter(Collider& other) {
    if (!_scoreboardController || !_scoreboardController->IsActivated()) {
        return;
    }
    // Only a body on the collider's own node is looked at: a kinematic one is not counted, while a
    // collider with no body there goes on and scores.
    if (const auto* body = other.GetNode().GetComponent<Body>(); body && body->Type() == BodyType::Kinematic) {
        return;
    }
    if (auto* object = other.GetNode().GetComponentInParent<ObjectController>(); object && _bonusCollection) {
        // An expired or different provider makes the cast null; the object is then not reported as
        // collected, but the point below is still given.
        if (std::dynamic_pointer_cast<const ObjectDataContainer>(object->defaultModelProvider.lock())) {
            _bonusCollection->CollectObject(*object, BonusCollectionType::BasketballHoop, false);
        }
    }
    _scoreboardController->ChangeScore(_scoreboardController->Score() + 1);
}

}  // namespace plonx
