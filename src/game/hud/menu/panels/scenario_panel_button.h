#pragma once

#include <functional>

#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace plonx {

class ScenarioRotationManager;

/// A tile of the side panel that stands for one kind of scenario, and shows whether that has been finished.
class ScenarioPanelButton final : public Component {
public:
    /// A tile of no kind keeps its views as they were authored.
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
    Ref<UiButton> button;
    Ref<Node> finishedStateView;
    Ref<Node> inProgressStateView;
    /// Shows the preview of the kind's current slot.
    Ref<UiImage> _graphics;

    void Init(bool isScenarioFinished, std::function<void(ScenarioPanelButton&)> onButtonClick);
    void OnButtonClicked();
    /// The picture follows the slots that become current.
    void OnPackChanged(const std::string& slotId = {});

private:
    void Construct(Container& container) override;
    void Awake() override;

    ScenarioRotationManager* _manager = nullptr;
    std::function<void(ScenarioPanelButton&)> _buttonAction;
};

}  // namespace plonx
