#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/ui/text/world_text.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class AbstractObjectFlipper;
class BonusObjectCollectionService;

class ScoreboardInitializationModel final : public Model<ScoreboardInitializationModel, ISavableInitializationModel> {};

class ScoreboardRuntimeModel final : public Model<ScoreboardRuntimeModel, ISavableRuntimeModel> {
public:
    int Score = 0;
    bool IsActivated = true;

    void Members(Archive& saved) override;
};

/// Counts what passes through the counting zones of a sports prop and shows the count on its board. Switched off, the
/// board hides and counts nothing. It turns its board so that the digits read right when the prop is mirrored.
class SportScoreboardController final : public SavablePart<ScoreboardInitializationModel, ScoreboardRuntimeModel>,
                                        public IActivatable {
public:
    /// The board, shown while it counts.
    Ref<Node> _scroreboard;
    Ref<WorldText> _scoreText;
    Ref<AbstractObjectFlipper> _objectFlipper;

    int Score() const { return RuntimeModel() ? RuntimeModel()->Score : 0; }
    void ChangeScore(int scores);

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->IsActivated; }
    void ChangeActivatedState(bool state) override;

    void Validate() override;

private:
    void Start() override;
    /// A rewind or a load brings a state to a board that has started: it shows it as a start does.
    void ApplyModels() override;

    void ShowState();
    void TurnBoard(bool isFlipped);

    bool _hasStarted = false;
};

/// A counting zone of a scoreboard. Every collider that enters it counts, and a placed object of the catalogue is also
/// reported as collected by a hoop.
class ScoreboardTrigger final : public Component, public ContactListener {
public:
    Ref<SportScoreboardController> _scoreboardController;

    void OnTriggerEnter(Collider& other) override;

private:
    void Construct(Container& container) override;

    BonusObjectCollectionService* _bonusCollection = nullptr;
};

}  // namespace plonx
