#pragma once

#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {

class CameraMovement;
class GameGuiDotMapper;
class ObjectTracker;
class SandboxUiStateHandler;
class TutorialDudePopup;
struct TrackedObjectData;

/// Leads the player into the library, to a group, and to drag its item out. It is done once the object is placed
/// and the finger is lifted.
class SpawnTutorialHandler final : public TutorialHandler {
public:
    SpawnTutorialHandler(std::shared_ptr<const TutorialSequenceLibrary> step, GameGuiDotMapper& mapper,
                         SandboxUiStateHandler& uiState, ObjectTracker& tracker, TutorialDudePopup& popup,
                         CameraMovement& camera);

    Task<> Handle() override;
    void Release() override;
    void OnObjectSpawned(const TrackedObjectData& data);

    Task<> SelectionRoutine();
    Task<> GroupRoutine();
    Task<> ObjectRoutine();

private:
    std::shared_ptr<const TutorialSequenceLibrary> _step;
    GameGuiDotMapper& _mapper;
    SandboxUiStateHandler& _uiState;
    ObjectTracker& _tracker;
    TutorialDudePopup& _popup;
    CameraMovement& _camera;
    Completion<> _spawned;
    bool _isSpawned = false;
};

}  // namespace plonx
