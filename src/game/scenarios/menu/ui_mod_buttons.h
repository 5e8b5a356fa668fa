#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class ScenarioLoader;
class ScenarioProgressService;
class ScenarioRotationManager;
class ScenariosDataProvider;
struct ModDataContainer;
struct ModsDataLibrary;

/// One tile of the scenario picker: a kind's picture, name and description, and whether it is finished.
class ModButton final : public Component {
public:
    Event<ModButton&, const std::shared_ptr<ModDataContainer>&> OnButtonClickEvent;

    Ref<UiButton> _button;
    Ref<UiImage> _image;
    Ref<UiText> _modName;
    Ref<UiText> _description;
    Ref<Node> finishedStateView;
    Ref<Node> inProgressStateView;

    const std::shared_ptr<ModDataContainer>& Container() const { return _scenarioLocationData; }

    /// The reward is not shown.
    void Init(std::shared_ptr<ModDataContainer> modDataContainer, SpritePtr icon, bool isFinished, int reward = 0);
    void UpdateIcon(SpritePtr icon);
    void OnModButtonClicked();

private:
    void Awake() override;

    std::shared_ptr<ModDataContainer> _scenarioLocationData;
};

/// Builds the picker's tiles each time it opens, and keeps their pictures on the current slots.
class UIModButtonsController final : public Component {
public:
    TemplatePtr _buttonTemplate;
    Ref<Node> _initContainer;
    /// The run-point this menu reports.
    std::string _unicRunpointMenuAnalyticKey = "menu_play";

    const std::vector<Ref<ModButton>>& SpawnedButtons() const { return _spawnedButtons; }

    void Initialize(const ModsDataLibrary& library);
    void ClearButtons();
    void OnPackActivated(const std::string& slotId);
    void OnLocationButtonClick(ModButton& button, const std::shared_ptr<ModDataContainer>& container);
    /// What a press on a finished kind does: nothing yet.
    void ShakeButton(Node& /*target*/) {}

private:
    void Construct(Container& container) override;
    SpritePtr PreviewOf(const ModDataContainer& container) const;

    ScenarioLoader* _scenarioLoader = nullptr;
    ScenarioProgressService* _scenarioProgressService = nullptr;
    ScenariosDataProvider* _scenariosDataProvider = nullptr;
    ScenarioRotationManager* _rotationManager = nullptr;
    std::vector<Ref<ModButton>> _spawnedButtons;
};

}  // namespace plonx
