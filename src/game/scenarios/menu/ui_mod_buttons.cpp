/*
 * Fills the scenario picker with a tile per library entry and starts a level when a tile is
 * pressed. Each tile fires its press with its own data, and the controller decides whether that
 * press loads anything. Pictures of playable kinds come from the rotation's current slots, so they
 * are looked up again whenever a pack is activated, while entries that are coming soon keep their
 * own icon.
 */
#include "game/scenarios/menu/ui_mod_buttons.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

void ModButton::Awake() {
    _button->OnClick.Subscribe(this, &ModButton::OnModButtonClicked);
}

void ModButton::Init(std::shared_ptr<ModDataContainer> modDataContainer, SpritePtr icon, bool isFinished, int) {
    _scenarioLocationData = std::move(modDataContainer);
    UpdateIcon(std::move(icon));
    _modName->SetText(_scenarioLocationData->ModName);
    _description->SetText(_scenarioLocationData->ModDescription);
    // An entry of kind None has no progress to show, so both state views stay as the template has
    // them.
    if (_scenarioLocationData->ScenarioType != ScenarioType::None) {
        finishedStateView->SetActive(isFinished);
        inProgressStateView->SetActive(!isFinished);
    }
}

void ModButton::UpdateIcon(SpritePtr icon) {
    // Without a picture the frame stays empty rather than white.
    _image->SetEnabled(icon != nullptr);
    // The pointer is moved only after the null test above, which still needs its value.
    _image->Sprite = std::move(icon);
}

void ModButton::OnModButtonClicked() {
    OnButtonClickEvent.Fire(*this, _scenarioLocationData);
}

void UIModButtonsController::Construct(Container& container) {
    container.Fill(_scenarioLoader, _scenarioProgressService, _scenariosDataProvider, _rotationManager);
    _rotationManager->PackActivated.Subscribe(this, &UIModButtonsController::OnPackActivated);
}

// The first current slot whose library has the entry's kind gives the picture. A kind in no
// current slot gets null, which empties the tile's frame.
SpritePtr UIModButtonsController::PreviewOf(const ModDataContainer& container) const {
    for (const ScenarioTimeSlot& slot : _rotationManager->CurrentScenarios()) {
        if (slot.ScenarioDataLibraries && slot.ScenarioDataLibraries->ScenarioType == container.ScenarioType) {
            return slot.Preview;
        }
    }
    return nullptr;
}

void UIModButtonsController::Initialize(const ModsDataLibrary& library) {
    ClearButtons();
    for (const std::shared_ptr<ModDataContainer>& entry : library.ModData) {
        auto& button = Instantiate(_buttonTemplate, *_initContainer).RequireComponent<ModButton>();
        const bool isFinished = _scenarioProgressService->IsScenarioFinished(entry->ScenarioType);
        button.Init(entry, entry->IsComingSoon ? entry->ModIcon : PreviewOf(*entry), isFinished);
        button.OnButtonClickEvent.Subscribe(this, &UIModButtonsController::OnLocationButtonClick);
        _spawnedButtons.emplace_back(button);
    }
}

void UIModButtonsController::ClearButtons() {
    for (const Ref<ModButton>& button : _spawnedButtons) {
        // A tile may already have been destroyed elsewhere, so each reference is tested before its
        // node is used.
        if (button) {
            button->GetNode().Destroy();
        }
    }
    _spawnedButtons.clear();
}

// The slot id is not needed, since every playable tile looks its picture up anew. The finished
// marks stay as Initialize set them.
void UIModButtonsController::OnPackActivated(const std::string&) {
    for (const Ref<ModButton>& button : _spawnedButtons) {
        if (button && !button->Container()->IsComingSoon) {
            button->UpdateIcon(PreviewOf(*button->Container()));
        }
    }
}

void UIModButtonsController::OnLocationButtonClick(ModButton& button,
                                                   const std::shared_ptr<ModDataContainer>& container) {
    if (container->IsComingSoon) {
        return;
    }
    // Progress is asked for again at the press instead of being read off the tile. A kind for
    // which the provider lists no levels also counts as finished, so pressing it loads nothing.
    if (_scenarioProgressService->IsScenarioFinished(container->ScenarioType)) {
        ShakeButton(button.GetNode());
        return;
    }
    AnalyticsManager::LogScenarioRunpoint(_unicRunpointMenuAnalyticKey);
    LogFailure(RunOwner(), _scenarioLoader->LoadLastOpenedScenarioLevel(container->ScenarioType));
}

}  // namespace plonx
