#pragma once

#include <array>
#include <memory>

#include "game/tutorial/handlers/tutorial_handler.h"

namespace plonx {

class BaseComponentsKeeper;
class GameGUI;
class GameGuiDotMapper;
class HandTutorialService;
class ObjectToolsManager;
class ObjectTracker;
class SandboxUiStateHandler;
class TutorialDudePopup;

/// Leads the player to the tools, to a group, and to pick a tool. It is done once that tool is the active one.
class ToolTutorialHandler final : public TutorialHandler {
public:
    ToolTutorialHandler(std::shared_ptr<const TutorialSequenceTool> step, ObjectToolsManager& tools,
                        GameGuiDotMapper& mapper, SandboxUiStateHandler& uiState, TutorialDudePopup& popup);

    Task<> Handle() override;
    void Release() override;
    bool ToolActivated() const;

    Task<> SelectionRoutine();
    Task<> GroupRoutine();
    Task<> ObjectRoutine();

private:
    std::shared_ptr<const TutorialSequenceTool> _step;
    ObjectToolsManager& _tools;
    GameGuiDotMapper& _mapper;
    SandboxUiStateHandler& _uiState;
    TutorialDudePopup& _popup;
};

/// With a joining tool active, the hand swipes from one placed object to another. It is done once one joint of the
/// tool holds both.
class ObjectToObjectTutorialHandler final : public TutorialHandler {
public:
    using Targets = std::array<Ref<BaseComponentsKeeper>, 2>;

    ObjectToObjectTutorialHandler(std::shared_ptr<const FromObjectToObjectTutorial> step, ObjectTracker& tracker,
                                  HandTutorialService& hand, GameGUI& gameGui);

    Task<> Handle() override;
    void Release() override;
    /// Some point of the one and some point of the other hold the same live joint.
    static bool TargetsConnected(const Targets& targets);

private:
    Targets PickTargets() const;

    std::shared_ptr<const FromObjectToObjectTutorial> _step;
    ObjectTracker& _tracker;
    HandTutorialService& _hand;
    GameGUI& _gameGui;
};

}  // namespace plonx
