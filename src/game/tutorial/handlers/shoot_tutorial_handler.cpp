/*
 * Has the player fire a placed weapon a set number of times, with the HUD hidden and the scene put
 * back when the weapon strays too far. Handle finds the weapon, starts HideUI and TrackPosition
 * beside itself, each with its own cancellation token, then counts shots through OnShot until
 * ShootCount is reached. TrackPosition works from a snapshot taken before shots are counted, and
 * ApplyData brings the tracked objects back to it. Release stops both routines and then gives the
 * HUD back.
 */
#include "game/tutorial/handlers/shoot_tutorial_handler.h"

#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/hud/game_gui.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/components/base_components_keeper.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/ragdolls/equipment/weapon_input_controller.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/saves/format/save_data.h"
#include "game/saves/models/model_provider.h"
#include "game/saves/models/reference_targets.h"
#include "game/saves/rewind/rewind_data.h"
#include "game/saves/service/save_order.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/handlers/tutorial_waits.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"

namespace plonx {
namespace {

constexpr float ShootZoom = 2;
/// How long a put-back scene settles before the weapon is watched again, in game time.
constexpr float SettleTime = 1;

// Compares the id of the controller's default initialization model; an entry whose node,
// controller or model is missing does not match.
bool IsOfEntry(const TrackedObjectData& entry, const std::string& id) {
    if (!entry.SceneObject) {
        return false;
    }
    auto* controller = entry.SceneObject->GetComponentInChildren<ObjectController>(Inactive::Include);
    if (!controller) {
        return false;
    }
    const auto model = controller->DefaultInitializationModel();
    return model && model->Id == id;
}

// Zeroes the linear and turning speed of the bodies under the root, inactive ones too, so a
// put-back weapon does not fly on with the speed it had.
void StopBodies(Node& root) {
    for (Body* body : root.GetComponentsInChildren<Body>(Inactive::Include)) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

}  // namespace

ShootTutorialHandler::ShootTutorialHandler(std::shared_ptr<const ShootTutorialSequence> step, Services services)
    : _step(std::move(step)), _services(services) {}

Task<> ShootTutorialHandler::Handle() {
    _shotCount = 0;
    const std::string& id = _step->ShooterExampleData->ObjectData->Id;
    Ref<Node> weapon;
    for (const TrackedObjectData& entry : _services.Tracker.GetAllTrackedObjects()) {
        if (IsOfEntry(entry, id)) {
            weapon = entry.SceneObject;
            break;
        }
    }
    if (!weapon) {
        co_return;
    }
    _isHiding = true;
    HideUI(_hiding.Token());
    AnalyticsManager::LogTutorialStep(_step->AnalyticsName);
    auto* keeper = weapon->GetComponentInChildren<BaseComponentsKeeper>(Inactive::Include);
    const Ref<WeaponInputController> controller =
        keeper ? keeper->TryToGetFirstComponentOfType<WeaponInputController>(true) : nullptr;
    if (!controller) {
        throw std::runtime_error(fmt::format("The placed \"{}\" takes no fingers to shoot", id));
    }
    co_await Frames(2);
    if (!controller) {
        throw std::runtime_error(fmt::format("The placed \"{}\" went before it was fired", id));
    }
    // The position and the snapshot are taken now and stay fixed: each rewind returns to this
    // moment, not to the state after the previous one.
    TrackPosition(controller->GetNode().Position(), GetSaveData(), controller, _tracking.Token());
    _shotSource = controller->WeaponShoot();
    if (!_shotSource) {
        throw std::runtime_error(fmt::format("The placed \"{}\" does not shoot", id));
    }
    _shotSource->OnShot.Subscribe(this, &ShootTutorialHandler::OnShot);
    co_await Until(NothingIsPressed);
    if (PopupRoadSign* hint = OpenHint()) {
        co_await hint->AwaitClose();
    }
    co_await _services.Popup.Init(_step->DudeStep);
    ShowProgress();
    // The guide's button opens the hint again; this time nothing waits for it, and shots go on
    // counting.
    _services.Popup.SetDudeButton([this] { OpenHint(); });
    if (controller) {
        const Vec2 at = controller->GetNode().Position();
        _services.Movement.Secure2DMovePosition({at.x, at.y - 1});
    }
    _services.Zoom.ChangeCameraZoom(ShootZoom);
    // With a ShootCount of 3 the third OnShot makes 3 < 3 false and ends the wait. Counting began
    // at the subscription above, so shots fired while the hint or the guide line was open are
    // included.
    co_await While([this] { return _shotCount < _step->ShootCount; });
    // Tracking stops as soon as the shots are done, so the scene is not rewound during the wait
    // for the last press.
    _tracking.Cancel();
    _hiding.Cancel();
    _services.Gui.GameGuiDotMapper()->ClearFade();
    if (_shotSource) {
        _shotSource->OnShot.Unsubscribe(this);
    }
    AnalyticsManager::LogTutorialStep(_step->ShootPerformedCode);
    // Release brings the HUD back, so the last press is lifted first and cannot land on it.
    co_await Until(NothingIsPressed);
    Release();
}

PopupRoadSign* ShootTutorialHandler::OpenHint() {
    PopupRoadSign* hint = _services.Windows.CreateTutorialRoadSignPopup(_step->RoadSignPath, _step->TutorialPath,
                                                                        _step->Title, _step->Description);
    _hint = hint;
    return hint;
}

void ShootTutorialHandler::Release() {
    _tracking.Cancel();
    // Cancelled before the HUD is shown: a HideUI still running would hide it again on a following
    // frame.
    _hiding.Cancel();
    if (_shotSource) {
        _shotSource->OnShot.Unsubscribe(this);
    }
    _services.Gui.GameGuiDotMapper()->ClearFade();
    // Only a step that hid the HUD gives it back: one that found no weapon leaves it as another step left it.
    if (std::exchange(_isHiding, false)) {
        _services.Gui.SetLogoMode(false);
    }
    _services.Popup.Close();
    _services.Popup.ClearButton();
    if (_hint) {
        _hint->OnCloseButtonClicked();
    }
}

// Sets the mode again each frame, so whatever shows the HUD in the meantime is overruled on the
// next one.
Routine ShootTutorialHandler::HideUI(CancellationToken token) {
    while (!token.IsCancelled()) {
        _services.Gui.SetLogoMode(true);
        co_await NextFrame();
    }
}

// Waits for two things in turn: the weapon far from its start, then no finger down, so a drag is
// not interrupted. The limit is held against the squared distance: a move of 3 across and 4 up
// counts as 25, not 5. Cancellation satisfies both waits and a lost weapon the first, and the
// check after them ends the routine.
Routine ShootTutorialHandler::TrackPosition(Vec2 position, std::shared_ptr<const SaveData> snapshot,
                                            Ref<WeaponInputController> controller, CancellationToken token) {
    const auto isFar = [&] {
        return token.IsCancelled() || !controller ||
               LengthSquared(controller->GetNode().Position() - position) > DistanceToRestart;
    };
    const auto isReleased = [&] { return token.IsCancelled() || NothingIsPressed(); };
    while (true) {
        co_await Until(isFar);
        co_await Until(isReleased);
        if (token.IsCancelled() || !controller) {
            co_return;
        }
        Errors::Guard("putting the tour's scene back", [&] { ApplyData(*snapshot); });
        if (controller) {
            StopBodies(controller->GetNode().Root());
        }
        co_await Seconds(SettleTime);
    }
}

// Clones the models, so changes that live objects make to theirs do not reach the snapshot.
// Providers that give no model are left out.
std::shared_ptr<SaveData> ShootTutorialHandler::GetSaveData() const {
    SaveOrder objects;
    _services.Tracker.ForEachTrackedObject(
        [&objects](const TrackedObjectData& entry) { objects.Add(entry.ObjectType, *entry.SceneObject); });
    auto data = std::make_shared<SaveData>();
    for (ModelProvider* provider : objects.Providers()) {
        if (const ObjectModelPtr model = provider->GetObjectModel(false)) {
            data->ObjectModels.push_back(model->Clone());
        }
    }
    return data;
}

// Sorts by tracked id: an object in both scene and snapshot gets its old model back, one that is
// new is destroyed, and one that is missing is spawned under its old id. With A and B in the
// snapshot and B and C on the scene, B is restored, C destroyed and A spawned.
void ShootTutorialHandler::ApplyData(const SaveData& snapshot) const {
    // Parts keep the models that they are given, and the snapshot may be needed again.
    const std::shared_ptr<SaveData> copy = snapshot.Clone();
    ModelsByTrackedId models = IndexByTrackedId(*copy);
    const std::vector<TrackedObjectData> placed = _services.Tracker.GetAllTrackedObjects();
    std::vector<ProviderModelPair> pairs;
    for (const TrackedObjectData& entry : placed) {
        const auto model = models.find(entry.ObjectId);
        auto* provider =
            entry.SceneObject && model != models.end() ? entry.SceneObject->GetComponent<ModelProvider>() : nullptr;
        if (provider) {
            pairs.push_back({provider, model->second});
        }
    }
    const ReferenceTargets targets({}, _services.Tracker);
    // References are restored in the whole set of pairs first, so ApplyModels receives models that
    // already point at their targets.
    for (const ProviderModelPair& pair : pairs) {
        pair.Model->RestoreReferences(targets);
    }
    _services.Initializer.ApplyModels(false, pairs);
    for (const auto& [provider, model] : pairs) {
        if (provider) {
            _services.Reconstructor.ReconstructRuntimeComponentsRecursive(*provider, model.get());
        }
    }
    for (const TrackedObjectData& entry : placed) {
        if (const auto model = models.find(entry.ObjectId); model != models.end()) {
            // Emptying the slot marks this id as present; a model still set after the loop has no
            // object on the scene.
            model->second = nullptr;
        } else if (entry.SceneObject) {
            _services.Destruction.DestroyByObject(*entry.SceneObject);
        }
    }
    std::vector<ObjectModelPtr> missing;
    for (const ObjectModelPtr& model : copy->ObjectModels) {
        if (models.at(model->objectTrackedId.Text())) {
            missing.push_back(model);
        }
    }
    if (!missing.empty()) {
        _services.Spawner.TryToSpawnObjectsFromModels(missing, TrackerIdType::KeepFromModel);
    }
}

void ShootTutorialHandler::OnShot() {
    ++_shotCount;
    ShowProgress();
}

void ShootTutorialHandler::ShowProgress() const {
    _services.Popup.SetProgress(fmt::format("{} / {}", _shotCount, _step->ShootCount));
}

}  // namespace plonx
