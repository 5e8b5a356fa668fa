#pragma once

#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {

class CameraMovement;
class CameraZoom;
class GameGUI;
class IWeaponShot;
class ObjectDestructionService;
class ObjectInitializer;
class ObjectReconstructor;
class ObjectsSpawner;
class PopupRoadSign;
class UITutorialTutorialFactory;
class ObjectTracker;
class SaveData;
class TutorialDudePopup;
class WeaponInputController;

/// Has the player fire a placed weapon a number of times, with the HUD hidden and the guide counting the shots. A
/// weapon thrown far from where it stood puts the scene back as it was, once the finger is lifted.
class ShootTutorialHandler final : public TutorialHandler {
public:
    /// Compared with the squared distance that the weapon has moved.
    static constexpr int DistanceToRestart = 16;

    struct Services {
        ObjectTracker& Tracker;
        GameGUI& Gui;
        TutorialDudePopup& Popup;
        CameraMovement& Movement;
        CameraZoom& Zoom;
        ObjectInitializer& Initializer;
        ObjectReconstructor& Reconstructor;
        ObjectDestructionService& Destruction;
        ObjectsSpawner& Spawner;
        UITutorialTutorialFactory& Windows;
    };

    ShootTutorialHandler(std::shared_ptr<const ShootTutorialSequence> step, Services services);

    Task<> Handle() override;
    void Release() override;

    /// Keeps the HUD hidden, frame by frame, until the token is cancelled.
    Routine HideUI(CancellationToken token);
    /// Puts the scene back each time the weapon has been taken far from `position` and let go, until the token is
    /// cancelled.
    Routine TrackPosition(Vec2 position, std::shared_ptr<const SaveData> snapshot,
                          Ref<WeaponInputController> controller, CancellationToken token);
    /// The placed objects as they are now, in the order of a save.
    std::shared_ptr<SaveData> GetSaveData() const;
    /// Puts the placed objects back to the snapshot, which stays as it was: objects made since go, and objects taken
    /// since come back under their old ids.
    void ApplyData(const SaveData& snapshot) const;

    int ShotCount() const { return _shotCount; }

private:
    /// The hint that shows the gesture; null where it cannot be shown.
    PopupRoadSign* OpenHint();
    void OnShot();
    void ShowProgress() const;

    std::shared_ptr<const ShootTutorialSequence> _step;
    Services _services;
    int _shotCount = 0;
    Ref<IWeaponShot> _shotSource;
    Ref<PopupRoadSign> _hint;
    CancellationSource _tracking;
    CancellationSource _hiding;
    bool _isHiding = false;
};

}  // namespace plonx
