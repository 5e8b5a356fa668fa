/*
 * Plays a scripted list of onboarding steps in order, each carried out by a handler made for it,
 * while scroll views are disabled and camera gestures blocked. RunSequence takes these holds
 * first, and each of its exits goes through ReleaseRun, which gives them back. A run that gets
 * through the whole script, or a skip, stores the finished flag; a run that stops early leaves the
 * stored flag as it was.
 */
#include "game/tutorial/sandbox_tutorial_service.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/consent/gdpr_service.h"
#include "game/tutorial/hand/hand_tutorial_service.h"

namespace plonx {

// The stored flag is read here once. SetTutorialFinished writes the store and leaves
// _tutorialInProgress alone.
SandboxTutorialService::SandboxTutorialService(std::shared_ptr<const DotTutorialSequenceData> script, UiRect* handRoot,
                                               TutorialHandlerFactory& handlerFactory, HandTutorialService& handService,
                                               InteractionMergeManager& mergeManager, GDPRService& gdprService)
    : _script(std::move(script)),
      _handRoot(handRoot),
      _handlerFactory(handlerFactory),
      _handService(handService),
      _mergeManager(mergeManager),
      _gdprService(gdprService),
      _tutorialInProgress(!PlayerPrefsExtensions::GetBool(TutorialFinishedKey)) {}

Task<> SandboxTutorialService::RunSequence() {
    _scrollViews.clear();
    for (ScrollView* view : Scenes::FindComponents<ScrollView>(Inactive::Include)) {
        view->SetEnabled(false);
        _scrollViews.emplace_back(view);
    }
    // Not awaited, so that the steps run beside it. Awaiting it would hang the run, since the loop
    // ends when ReleaseRun cancels the token.
    LockWhileTutor(_lock.Token());
    if (_handRoot) {
        _handService.CreateHand(*_handRoot, *this);
    }

    for (std::size_t index = 0; index < _script->TutorialSequences.size(); ++index) {
        const TutorialSequencePtr& step = _script->TutorialSequences[index];
        TutorialHandlerPtr handler = _handlerFactory.CreateHandler(step);
        _currentStage = step;
        if (!handler) {
            Log::Error("The onboarding stops: step {} has nobody to carry it out", index + 1);
            ReleaseRun();
            co_return;
        }
        // Taken before the pointer moves into _handlers. It stays valid as the vector grows,
        // because the pointers move and the handler doesn't.
        TutorialHandler& current = *handler;
        _handlers.push_back(std::move(handler));
        std::exception_ptr failure;
        try {
            co_await current.Handle();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // Rethrowing gives the stored exception its type back: a std::exception logs its
            // message, anything else just the step number, counted from 1.
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                Log::Error("The onboarding stops: step {} failed: {}", index + 1, error.what());
            } catch (...) {
                Log::Error("The onboarding stops: step {} failed", index + 1);
            }
            current.StopRoutines();
            current.Release();
            // The hand hides itself once it has nothing to point at.
            _handService.SetHandState(HandTutorialStep::Disable);
            _handService.MoveHandToPosition(nullptr);
            _handService.SetObjectTargets({});
            ReleaseRun();
            co_return;
        }
    }
    SetTutorialFinished();
    ReleaseRun();
}

// A view destroyed during the run is passed over. Without the cancel, LockWhileTutor would set the
// block again on the next frame.
void SandboxTutorialService::ReleaseRun() {
    for (const Ref<ScrollView>& view : _scrollViews) {
        if (view) {
            view->SetEnabled(true);
        }
    }
    _scrollViews.clear();
    _lock.Cancel();
    _mergeManager.SetFunctionBlock(FunctionBlockersFlags::None);
}

// Unlike a finished run, a skip also clears _tutorialInProgress at once.
void SandboxTutorialService::SkipTutorial() {
    _tutorialInProgress = false;
    AnalyticsManager::LogTutorialStep("0");
    SetTutorialFinished();
}

void SandboxTutorialService::SetTutorialFinished() const {
    PlayerPrefsExtensions::SetBool(TutorialFinishedKey, true);
    _gdprService.SetTutorialEnded(true);
}

// Sets the block anew each frame, so a change made elsewhere lasts until the next pass at most.
Task<> SandboxTutorialService::LockWhileTutor(CancellationToken token) {
    while (!token.IsCancelled()) {
        _mergeManager.SetFunctionBlock(FunctionBlockersFlags::BlockCameraMove | FunctionBlockersFlags::BlockCameraZoom);
        co_await NextFrame();
    }
}

void SandboxTutorialService::Dispose() {
    _handlers.clear();
}

}  // namespace plonx
