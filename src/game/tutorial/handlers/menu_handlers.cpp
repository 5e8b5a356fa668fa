/*
 * Runs two tutorial steps that lead the player through a menu. The object step finds a placed
 * object, moves the camera to it, waits for its menu to open and then for one function to run;
 * _executed joins the player's press and the timed run, and _hasRun lets the first of them count.
 * The equipment step starts FirstLevel beside Handle, which waits on _clicked until a group has
 * been selected and an entry clicked. Release takes down the dots, fades and locks that a step may
 * have left.
 */
#include "game/tutorial/handlers/menu_handlers.h"

#include <stdexcept>

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/functions_tools/functions/abstract_function_data.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"

namespace plonx {
namespace {
constexpr float ObjectLock = 0.5f;
constexpr float MenuOpenLock = 0.1f;
constexpr float FollowZoom = 2;
}  // namespace

ObjectMenuTutorialHandler::ObjectMenuTutorialHandler(std::shared_ptr<const TutorialSequenceObjectMenu> step,
                                                     Services services)
    : _step(std::move(step)), _services(services) {}

Task<> ObjectMenuTutorialHandler::Handle() {
    co_await _services.Popup.Init(_step->DudeStep);
    if (_step->LogDude) {
        AnalyticsManager::LogTutorialStep("50");
    }
    const ObjectType kind = _step->TargetDataContainer->ObjectData->ObjectType;
    const ObjectTracker::ObjectList* placed = _services.Tracker.TryToGetAllObjectsOfType(kind);
    SpriteRenderer* target = nullptr;
    if (placed) {
        for (const TrackedObjectData& entry : *placed) {
            if (entry.SceneObject) {
                target = entry.SceneObject->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
                break;
            }
        }
    }
    if (!target) {
        throw std::runtime_error("No placed object has the menu to open");
    }
    // Held as a Ref because the object may be destroyed during the waits below; AutoUse tests it
    // before use.
    const Ref<SpriteRenderer> renderer = target;
    auto* keeper = target->GetNode().GetComponentInParent<BaseComponentsKeeper>();
    // The node that moves with the object's bodies: a character's own root stays where it was dropped.
    Node& object = keeper ? PoseNodeOf(keeper->GetRoot()) : target->GetNode();
    _services.Mapper.SetLockUIByTime(ObjectLock);
    Follow(&target->GetNode());
    // When the menu is open already, the hand and the fade are skipped and the step goes straight
    // on.
    if (!_services.UiState.ObjectMenuActive) {
        _services.Hand.SetObjectTarget(&target->GetNode());
        _services.Hand.SetHandState(HandTutorialStep::TapObject);
        _services.Mapper.SetFadeToObject(&object, true);
        _services.Mapper.SetLockUIByTime(ObjectLock);
    }
    co_await Until([this] { return _services.UiState.ObjectMenuActive; });
    _services.Mapper.SetFadeToObject(nullptr, false);
    _services.Mapper.LockLibrary(true);
    if (_step->CloseDudeOnMenuOpen) {
        _services.Popup.Close();
    }
    AnalyticsManager::LogTutorialStep(_step->RagdollClickedCode);
    co_await _services.Mapper.SetLockUIByTime(MenuOpenLock);
    // Subscribed before the dot appears and before AutoUse starts, so neither a press nor a timed
    // run can be missed.
    _services.Executor.OnFunctionExecuted.Subscribe(this, &ObjectMenuTutorialHandler::OnFunctionExecuted);
    _services.Mapper.SetObjectMenuDot(_step->FunctionDataList->Name, true);
    if (_step->IsAutoused) {
        AutoUse(renderer);
    }
    co_await _executed.AsTask();
    // Also when a run by itself did not come.
    _services.Mapper.LockLibrary(false);
    _services.Mapper.SetObjectMenuDot(_step->FunctionDataList->Name, false);
    _services.Mapper.SetLockUIByTime(_step->WaitForEnd);
    co_await Seconds(_step->WaitForEnd);
    _services.Executor.OnFunctionExecuted.Unsubscribe(this);
    AnalyticsManager::LogTutorialStep(_step->ClickedFunctionCode);
    _services.Popup.Close();
}

// Gives the player AutouseTime seconds to press the function. With 5, a press at second 3 sets
// _hasRun, and the timer then ends without running anything; without a press the function is run
// here.
Task<> ObjectMenuTutorialHandler::AutoUse(Ref<SpriteRenderer> renderer) {
    co_await Seconds(_step->AutouseTime);
    if (_hasRun) {
        co_return;
    }
    // An object that has gone meanwhile runs nothing, and the step ends all the same.
    if (renderer) {
        AutoExecute(*renderer);
    }
    // Set here as well because the function may not have run, through a missing object or an
    // exception. Handle is still let go on, and a later press is ignored by OnFunctionExecuted.
    _hasRun = true;
    _executed.Complete();
}

// Climbs from the sprite to its keeper and from there to the root, where the InteractableObject is
// looked for. Without a keeper or an interactable it does nothing.
void ObjectMenuTutorialHandler::AutoExecute(SpriteRenderer& renderer) const {
    try {
        auto* keeper = renderer.GetNode().GetComponentInParent<BaseComponentsKeeper>();
        auto* interactable =
            keeper ? keeper->GetRoot().TryToGetFirstComponentOfType<InteractableObject>(true) : nullptr;
        if (interactable) {
            _services.Executor.TryToExecuteFunction(
                std::const_pointer_cast<AbstractFunctionData>(_step->FunctionDataList), interactable);
        }
    } catch (const std::exception& error) {
        // Logged and not passed on: AutoUse must still reach its Complete, or Handle would go on
        // waiting.
        Log::Warning("The tour could not run a function by itself: {}", error.what());
    }
}

// Compares by Name, so another data object of the same name counts as well. A different function
// leaves the step waiting, and after the first match further runs are ignored.
void ObjectMenuTutorialHandler::OnFunctionExecuted(const std::shared_ptr<AbstractFunctionData>& data) {
    if (_hasRun || !data || data->Name != _step->FunctionDataList->Name) {
        return;
    }
    _hasRun = true;
    _services.Mapper.LockLibrary(false);
    _executed.Complete();
    if (_step->CloseDudeOnMenuOpen) {
        _services.Popup.Close();
    }
}

// Moves the view to the target for at most three frames. The counter grows by one plus the frame
// time: at 0.02 s it goes 0, 1.02, 2.04, 3.06 and stops after three moves, while frames of 0.5 s
// give 0, 1.5, 3 and two moves.
Task<> ObjectMenuTutorialHandler::Follow(Ref<Node> target) {
    _services.Zoom.ChangeCameraZoom(FollowZoom);
    // A few frames, while the zoom settles the bounds of the view.
    for (float passed = 0; passed < 3; passed += Time::Delta() + 1) {
        if (!target) {
            co_return;
        }
        const Vec2 point = target->Position();
        _services.Movement.Secure2DMovePosition({point.x, point.y - 1});
        co_await NextFrame();
    }
}

// Resets without asking how far Handle got, so the library, the menu dot and the fade are given
// back even when the step is cut short during a wait.
void ObjectMenuTutorialHandler::Release() {
    _services.Executor.OnFunctionExecuted.Unsubscribe(this);
    _services.Mapper.SetObjectMenuDot(_step->FunctionDataList->Name, false);
    _services.Mapper.SetFadeToObject(nullptr, false);
    _services.Mapper.LockLibrary(false);
    _services.Mapper.SetLockUIByTime(0);
    _services.Hand.SetObjectTarget(nullptr);
    _services.Popup.Close();
}

EquipmentTutorialHandler::EquipmentTutorialHandler(std::shared_ptr<const TutorialSequence> sequence,
                                                   EquipmentGUI& equipment, HandTutorialService& hand,
                                                   GameGuiDotMapper& mapper, TutorialDudePopup& popup)
    : _step(std::move(sequence)), _equipment(equipment), _hand(hand), _mapper(mapper), _popup(popup) {
    // The type of the step decides the group, the keys and what the window ignores. _keys points
    // into the object that _step holds, so it stays valid as long as _step does.
    if (const auto* weapon = dynamic_cast<const TutorialSequenceEquipmentWeapon*>(_step.get())) {
        _isWeapon = true;
        _keys = weapon;
        _groupItem = _equipment.GetWeaponsButton();
        _equipment.IgnoreExceptWeapon();
    } else if (const auto* dress = dynamic_cast<const TutorialSequenceEquipmentDress*>(_step.get())) {
        _keys = dress;
        _groupItem = _equipment.GetDressButton();
        _equipment.IgnoreExceptDress();
    } else {
        throw std::out_of_range("sequence");
    }
    _groupDot = GameGuiDotMapper::DotOf(_groupItem.Get());
}

// The static casts rest on _isWeapon, which the constructor set from a successful dynamic_cast.
// FirstLevel takes null to mean that the entry is not there yet, and asks again.
ListViewItem* EquipmentTutorialHandler::TargetItem() const {
    if (_isWeapon) {
        return _equipment.GetObjectButton(static_cast<const TutorialSequenceEquipmentWeapon&>(*_step).weaponGroup);
    }
    return _equipment.GetObjectButton(static_cast<const TutorialSequenceEquipmentDress&>(*_step).equipmentGroup);
}

Task<> EquipmentTutorialHandler::Handle() {
    constexpr float StartLock = 1;
    constexpr float ExitLock = 1.5f;
    _mapper.SetLockUIByTime(StartLock);
    _popup.Init(_step->DudeStep);
    FirstLevel();
    co_await _clicked.AsTask();
    AnalyticsManager::LogTutorialStep(_keys->ItemStep);
    _popup.Close();
    co_await _mapper.SetLockUIByTime(ExitLock);
    AnalyticsManager::LogTutorialStep(_keys->ExitStep);
}

Task<> EquipmentTutorialHandler::FirstLevel() {
    _mapper.SetLockUIByTime(0.4f);
    if (!_groupItem) {
        throw std::runtime_error("The equipment window has no group to open");
    }
    if (_groupDot) {
        _groupDot->SetDotStatus(true);
        _hand.MoveHandToPosition(_groupDot.Get());
    }
    _mapper.SetFadeToUIObject(&_groupItem->GetNode(), true);
    // A group item that has gone ends the wait too, since it could no longer be selected.
    co_await Until([this] { return !_groupItem || _groupItem->IsSelected(); });
    _equipment.SetLockGroup(true);
    AnalyticsManager::LogTutorialStep(_keys->RootStep);
    if (_groupDot) {
        _groupDot->SetDotStatus(false);
    }
    _mapper.ClearFade();
    _mapper.SetLockUIByTime(5);
    co_await Until([this] { return TargetItem() != nullptr; });
    const Ref<ListViewItem> target = TargetItem();
    _mapper.SetLockUIByTime(0.4f);
    _targetDot = GameGuiDotMapper::DotOf(target.Get());
    if (_targetDot) {
        _targetDot->SetDotStatus(true);
        _hand.MoveHandToPosition(_targetDot.Get());
    }
    _mapper.SetFadeToUIObject(&target->GetNode(), true);
    _mapper.SetLockUIByTime(0.1f);
    const Completion<> click;
    target->OnClick.Subscribe(this, [click] { click.Complete(); });
    co_await click.AsTask();
    // The entry may have gone by the time the click is handled, so the Ref is tested first.
    if (target) {
        target->OnClick.Unsubscribe(this);
    }
    // Released before _clicked completes, so the dots and the fade are down when Handle goes on.
    Release();
    _clicked.Complete();
}

void EquipmentTutorialHandler::Release() {
    _equipment.SetLockGroup(false);
    // Either dot can be empty: _targetDot is not set until the group has been opened, and the code
    // allows for an item without a dot.
    for (const Ref<RedDotPlacement>& dot : {_groupDot, _targetDot}) {
        if (dot) {
            dot->SetDotStatus(false);
        }
    }
    _mapper.ClearFade();
    _equipment.RemoveIgnore();
}

}  // namespace plonx
