/*
 * Runs the library step as one main task beside a chain of side routines. `Handle` narrows the
 * root menu and then waits for a completion that the tracker's registration event fires, while
 * `SelectionRoutine`, `GroupRoutine` and `ObjectRoutine` start one another in turn and point at
 * the next thing to open. The two sides meet in `_isSpawned`, which the event sets and the last
 * routine polls. `Release` gives the HUD back from whichever stage was reached.
 */
#include "game/tutorial/handlers/spawn_tutorial_handler.h"

#include "game/hud/sandbox_ui_state_handler.h"
#include "game/locations/camera/camera_movement.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/handlers/tutorial_waits.h"

namespace plonx {
namespace {
constexpr float ShortLock = 0.1f;
constexpr float ItemsBuildLock = 5;
constexpr float ItemShownLock = 0.4f;
}  // namespace

SpawnTutorialHandler::SpawnTutorialHandler(std::shared_ptr<const TutorialSequenceLibrary> step,
                                           GameGuiDotMapper& mapper, SandboxUiStateHandler& uiState,
                                           ObjectTracker& tracker, TutorialDudePopup& popup, CameraMovement& camera)
    : _step(std::move(step)), _mapper(mapper), _uiState(uiState), _tracker(tracker), _popup(popup), _camera(camera) {}

Task<> SpawnTutorialHandler::Handle() {
    _mapper.IgnoreInRootEcxept(MainListViewItem::Library);
    _camera.SecureMovePosition(_step->SpawnPoint);
    if (_step->ShowDude) {
        co_await _popup.Init(_step->DudeStep);
    }
    // Started without an await, so the prompts run beside the wait below, which depends on the
    // placed object and not on how far the chain has come.
    SelectionRoutine();
    _tracker.OnObjectRegistered.Subscribe(this, &SpawnTutorialHandler::OnObjectSpawned);
    co_await _spawned.AsTask();
    _tracker.OnObjectRegistered.Unsubscribe(this);
    _popup.Close();
    _mapper.RemoveIgnoreRoot();
    _mapper.RemoveIgnoreGroup();
    // The object can be registered while the finger is still down, so the step ends only after the
    // lift and the next one does not begin in the middle of a gesture.
    co_await Until(NothingIsPressed);
}

// Matches by catalogue id, so any object made from the target's record counts. Objects without a
// controller, or whose provider is gone or of another type, are passed over and the wait goes on.
// Once one has matched, `_isSpawned` turns later ones away.
void SpawnTutorialHandler::OnObjectSpawned(const TrackedObjectData& data) {
    const auto* object = data.SceneObject ? data.SceneObject->GetComponent<ObjectController>() : nullptr;
    if (!object || _isSpawned) {
        return;
    }
    const auto record = std::dynamic_pointer_cast<const ObjectDataContainer>(object->defaultModelProvider.lock());
    if (record && record->ObjectData && record->ObjectData->Id == _step->ObjectTarget->ObjectData->Id) {
        AnalyticsManager::LogTutorialStep(_step->SpawnStep);
        _isSpawned = true;
        _spawned.Complete();
        _tracker.OnObjectRegistered.Unsubscribe(this);
    }
}

Task<> SpawnTutorialHandler::SelectionRoutine() {
    _mapper.SetLockUIByTime(ShortLock);
    _mapper.SetLibraryDot(true);
    _mapper.SetLibraryFade();
    co_await Until([this] { return _uiState.MenuState == MainListViewItem::Library; });
    AnalyticsManager::LogTutorialStep(_step->OpenRootStep);
    _mapper.SetLibraryDot(false);
    GroupRoutine();
}

Task<> SpawnTutorialHandler::GroupRoutine() {
    _mapper.IgnoreInLibraryGroupExcept(_step->ObjectGroup);
    _mapper.SetLockUIByTime(ShortLock);
    _mapper.SetLibraryGroupDot(_step->ObjectGroup, true);
    _mapper.SetLibraryGroupFade(_step->ObjectGroup);
    co_await Until([this] { return _uiState.LibraryGroup == _step->ObjectGroup; });
    AnalyticsManager::LogTutorialStep(_step->OpenGroupStep);
    _mapper.SetLibraryGroupDot(_step->ObjectGroup, false);
    ObjectRoutine();
}

Task<> SpawnTutorialHandler::ObjectRoutine() {
    _mapper.LockLibrary(true);
    _mapper.SetLockUIByTime(ItemsBuildLock);
    co_await Until([this] { return _mapper.HasItemCreated(*_step->ObjectTarget); });
    // The long lock covers the time in which the entries are built. This shorter one is awaited,
    // so the dot is set only after it has ended.
    co_await _mapper.SetLockUIByTime(ItemShownLock);
    _mapper.SetObjectDot(*_step->ObjectTarget, true);
    co_await Until([this] { return _isSpawned; });
    _mapper.SetObjectDot(*_step->ObjectTarget, false);
    _mapper.LockLibrary(false);
    _mapper.SetLockUIByTime(ShortLock);
}

// Clears every stage without asking which was reached, so it can be called after a failure at any
// point of the chain.
void SpawnTutorialHandler::Release() {
    _tracker.OnObjectRegistered.Unsubscribe(this);
    _popup.Close();
    _mapper.SetLibraryDot(false);
    _mapper.SetLibraryGroupDot(_step->ObjectGroup, false);
    _mapper.SetObjectDot(*_step->ObjectTarget, false);
    _mapper.LockLibrary(false);
    _mapper.ClearFade();
    _mapper.RemoveIgnoreRoot();
    _mapper.RemoveIgnoreGroup();
    _mapper.SetLockUIByTime(0);
}

}  // namespace plonx
