#pragma once

#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class AbstractFunctionData;
class CameraMovement;
class CameraZoom;
class EquipmentGUI;
class GameGuiDotMapper;
class HandTutorialService;
class ListViewItem;
class ObjectFunctionsExecutorService;
class ObjectTracker;
class RedDotPlacement;
class SandboxUiStateHandler;
class TutorialDudePopup;

/// Brings the view to a placed object, has the player open its menu, and waits until one function of it has run,
/// pressed or, after a while, by itself.
class ObjectMenuTutorialHandler final : public TutorialHandler {
public:
    struct Services {
        GameGuiDotMapper& Mapper;
        SandboxUiStateHandler& UiState;
        ObjectFunctionsExecutorService& Executor;
        ObjectTracker& Tracker;
        HandTutorialService& Hand;
        TutorialDudePopup& Popup;
        CameraMovement& Movement;
        CameraZoom& Zoom;
    };

    ObjectMenuTutorialHandler(std::shared_ptr<const TutorialSequenceObjectMenu> step, Services services);

    Task<> Handle() override;
    void Release() override;
    void OnFunctionExecuted(const std::shared_ptr<AbstractFunctionData>& data);
    /// Runs the step's function on the object that the renderer belongs to.
    void AutoExecute(SpriteRenderer& renderer) const;
    Task<> Follow(Ref<Node> target);

private:
    Task<> AutoUse(Ref<SpriteRenderer> renderer);

    std::shared_ptr<const TutorialSequenceObjectMenu> _step;
    Services _services;
    Completion<> _executed;
    bool _hasRun = false;
};

/// Has the player open a group of the equipment window and click one entry of it.
class EquipmentTutorialHandler final : public TutorialHandler {
public:
    /// Throws `std::out_of_range` for a step of neither equipment kind.
    EquipmentTutorialHandler(std::shared_ptr<const TutorialSequence> sequence, EquipmentGUI& equipment,
                             HandTutorialService& hand, GameGuiDotMapper& mapper, TutorialDudePopup& popup);

    Task<> Handle() override;
    void Release() override;
    Task<> FirstLevel();

private:
    ListViewItem* TargetItem() const;

    std::shared_ptr<const TutorialSequence> _step;
    bool _isWeapon = false;
    const EquipmentSequenceKeys* _keys = nullptr;
    EquipmentGUI& _equipment;
    HandTutorialService& _hand;
    GameGuiDotMapper& _mapper;
    TutorialDudePopup& _popup;
    Ref<ListViewItem> _groupItem;
    Ref<RedDotPlacement> _groupDot;
    Ref<RedDotPlacement> _targetDot;
    Completion<> _clicked;
};

}  // namespace plonx
