#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"
#include "game/tutorial/data/tutorial_sequence.h"
#include "game/tutorial/handlers/tutorial_handler.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace plonx {

class GDPRService;
class HandTutorialService;
class InteractionMergeManager;
class RedDotPlacement;

/// Leads a new player through the onboarding once. While it runs, touches cannot move or zoom the camera and no list
/// scrolls. Its end, or a skip, is stored, so that the tour is never offered again and start-up opens the main menu.
class SandboxTutorialService final : public Object {
public:
    static constexpr const char* TutorialFinishedKey = "TutorialFinishedKey";

    /// The hand is made under `handRoot`.
    SandboxTutorialService(std::shared_ptr<const DotTutorialSequenceData> script, UiRect* handRoot,
                           TutorialHandlerFactory& handlerFactory, HandTutorialService& handService,
                           InteractionMergeManager& mergeManager, GDPRService& gdprService);

    /// Not yet finished or skipped. A finished run leaves it set for the rest of the location.
    bool TutorialInProgress() const { return _tutorialInProgress; }
    /// The step now running, or the last one; null before the first.
    const TutorialSequencePtr& CurrentStage() const { return _currentStage; }
    /// The dot that the edge indicators of a list follow. Nothing sets it yet.
    RedDotPlacement* PrioritizedDot() const { return nullptr; }

    /// Runs the steps in order. A failed step ends the run, gives back what it held and stores nothing.
    Task<> RunSequence();
    void SkipTutorial();
    void SetTutorialFinished() const;
    /// Keeps the camera from touches until the token is cancelled.
    Task<> LockWhileTutor(CancellationToken token);

    void Dispose();

private:
    void ReleaseRun();

    std::shared_ptr<const DotTutorialSequenceData> _script;
    Ref<UiRect> _handRoot;
    TutorialHandlerFactory& _handlerFactory;
    HandTutorialService& _handService;
    InteractionMergeManager& _mergeManager;
    GDPRService& _gdprService;

    bool _tutorialInProgress = false;
    TutorialSequencePtr _currentStage;
    /// The handlers of the run, kept until the location goes, since routines that they leave running may outlive it.
    std::vector<TutorialHandlerPtr> _handlers;
    std::vector<Ref<ScrollView>> _scrollViews;
    CancellationSource _lock;
};

}  // namespace plonx
