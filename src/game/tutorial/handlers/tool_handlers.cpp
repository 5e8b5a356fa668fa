/*
 * Carries out two steps, picking a tool and joining two placed objects with it. For the first, a
 * chain of routines moves the dot from the root menu to the group and then to the tool, while
 * `Handle` polls the active tool by itself. For the second, `PickTargets` chooses two objects
 * once, the hand swipes between them, and `TargetsConnected` is polled until a joint links them.
 * In both, `Release` returns the HUD to its state outside the step.
 */
#include "game/tutorial/handlers/tool_handlers.h"

#include <stdexcept>

#include "engine/physics/joints/joint.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/game_gui.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"

namespace plonx {
namespace {
constexpr float ShortLock = 0.1f;
constexpr float ItemsBuildLock = 5;
}  // namespace

ToolTutorialHandler::ToolTutorialHandler(std::shared_ptr<const TutorialSequenceTool> step, ObjectToolsManager& tools,
                                         GameGuiDotMapper& mapper, SandboxUiStateHandler& uiState,
                                         TutorialDudePopup& popup)
    : _step(std::move(step)), _tools(tools), _mapper(mapper), _uiState(uiState), _popup(popup) {}

// Compares names and not pointers, so a separate data object with the same name counts as the
// target. With no active tool, or a target without tool data, the answer is false and the waits
// built on it go on.
bool ToolTutorialHandler::ToolActivated() const {
    const ToolDataPtr& active = _tools.ActiveTool();
    const ToolDataPtr target = _step->ObjectTarget->AbstractToolData();
    return active && target && active->Name == target->Name;
}

Task<> ToolTutorialHandler::Handle() {
    co_await Frames(2);
    co_await _popup.Init(TutorialDudeStep::Blocks);
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
    _popup.Close();
    // Not awaited: the prompts run on their own, and the step ends as soon as the tool is active,
    // whichever stage the chain is in.
    SelectionRoutine();
    co_await Until([this] { return ToolActivated(); });
    AnalyticsManager::LogTutorialStep(_step->SpawnStep);
}

Task<> ToolTutorialHandler::SelectionRoutine() {
    _mapper.SetLockUIByTime(ShortLock);
    _mapper.SetToolDot(true);
    co_await Until([this] { return _uiState.MenuState == MainListViewItem::Tools; });
    AnalyticsManager::LogTutorialStep(_step->OpenRootStep);
    _mapper.SetToolDot(false);
    GroupRoutine();
}

Task<> ToolTutorialHandler::GroupRoutine() {
    _mapper.SetLockUIByTime(ShortLock);
    _mapper.SetToolGroupDot(_step->ToolGroup, true);
    co_await Until([this] { return _uiState.ToolGroup == _step->ToolGroup; });
    AnalyticsManager::LogTutorialStep(_step->OpenGroupStep);
    _mapper.SetToolGroupDot(_step->ToolGroup, false);
    ObjectRoutine();
}

// Waits for the tool's entry to exist before placing the dot on it. The routine polls the same
// condition as `Handle`, so it takes its own dot away when the tool is picked.
Task<> ToolTutorialHandler::ObjectRoutine() {
    _mapper.SetLockUIByTime(ItemsBuildLock);
    co_await Until([this] { return _mapper.HasToolCreated(*_step->ObjectTarget); });
    co_await _mapper.SetLockUIByTime(ShortLock);
    _mapper.SetTargetToolDot(*_step->ObjectTarget, true);
    co_await Until([this] { return ToolActivated(); });
    _mapper.SetTargetToolDot(*_step->ObjectTarget, false);
}

void ToolTutorialHandler::Release() {
    _popup.Close();
    _mapper.SetToolDot(false);
    _mapper.SetToolGroupDot(_step->ToolGroup, false);
    _mapper.SetTargetToolDot(*_step->ObjectTarget, false);
    _mapper.ClearFade();
    _mapper.SetLockUIByTime(0);
}

ObjectToObjectTutorialHandler::ObjectToObjectTutorialHandler(std::shared_ptr<const FromObjectToObjectTutorial> step,
                                                             ObjectTracker& tracker, HandTutorialService& hand,
                                                             GameGUI& gameGui)
    : _step(std::move(step)), _tracker(tracker), _hand(hand), _gameGui(gameGui) {}

// Fills the two places from the tracker's lists, first kind first. With kinds A and B, the first
// call takes one A and returns, and the second takes one B. With A for both, the first call goes
// on through the list until it has two.
ObjectToObjectTutorialHandler::Targets ObjectToObjectTutorialHandler::PickTargets() const {
    Targets targets;
    std::size_t found = 0;
    const auto take = [&](ObjectType type) {
        const ObjectTracker::ObjectList* objects = _tracker.TryToGetAllObjectsOfType(type);
        if (!objects) {
            return;
        }
        for (const TrackedObjectData& entry : *objects) {
            auto* keeper = entry.SceneObject ? entry.SceneObject->GetComponent<BaseComponentsKeeper>() : nullptr;
            // A keeper already in the first place is refused. This matters when both kinds are the
            // same and only one object exists: the second call walks the same list again and would
            // otherwise pair the object with itself.
            if (keeper && found < targets.size() && (found == 0 || targets[0].Get() != keeper)) {
                targets[found++] = keeper;
                // With two kinds, one object of each.
                if (type != _step->LastObjectObjectType || found == targets.size()) {
                    return;
                }
            }
        }
    };
    take(_step->FirstObjectObjectType);
    if (found < targets.size()) {
        take(_step->LastObjectObjectType);
    }
    // Fewer than two objects would leave an empty place that `Handle` dereferences, so the step
    // fails here instead.
    if (found < targets.size()) {
        throw std::runtime_error("There are not two objects to join");
    }
    return targets;
}

// Searches from the root of each target, so a point anywhere in either hierarchy counts. A target
// destroyed in the meantime gives false.
bool ObjectToObjectTutorialHandler::TargetsConnected(const Targets& targets) {
    if (!targets[0] || !targets[1]) {
        return false;
    }
    BaseComponentsKeeper& first = targets[0]->GetRoot();
    BaseComponentsKeeper& second = targets[1]->GetRoot();
    for (ConnectingToolPoint* point : first.GetAllComponentsOfType<ConnectingToolPoint>(true)) {
        const Joint* joint = point->TargetJoint();
        // Points without a joint must be left out, since two of them would compare equal as null
        // and look like a connection.
        if (!joint) {
            continue;
        }
        for (ConnectingToolPoint* other : second.GetAllComponentsOfType<ConnectingToolPoint>(true)) {
            if (other->TargetJoint() == joint) {
                return true;
            }
        }
    }
    return false;
}

Task<> ObjectToObjectTutorialHandler::Handle() {
    // Keeps the player in the tool mode for the whole step. `Release` lifts this, both at the
    // normal end below and after a failure such as the throw in `PickTargets`.
    _gameGui.SetDisableToolModeExit(true);
    const Targets targets = PickTargets();
    _hand.SetObjectTargets({&targets[0]->GetNode(), &targets[1]->GetNode()});
    _hand.SetHandState(HandTutorialStep::SwipeObject);
    // The pair is fixed before the wait, so joining two other objects of the same kinds does not
    // end the step.
    co_await Until([targets] { return TargetsConnected(targets); });
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
    Release();
}

void ObjectToObjectTutorialHandler::Release() {
    _gameGui.SetDisableToolModeExit(false);
    _hand.SetObjectTargets({});
}

}  // namespace plonx
