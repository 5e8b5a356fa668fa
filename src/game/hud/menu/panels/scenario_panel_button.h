#pragma once

#include <functional>

#include "game/common/prelude.h"
#include "game/scenarios/scenario_type.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

/// A tile of the side panel that stands for one kind of scenario, and shows whether that has been finished.
class ScenarioPanelButton final : public Component {
public:
    /// A tile of no kind keeps its views as they were authored.
    plonx::ScenarioType ScenarioType = plonx::ScenarioType::None;
    Ref<UiButton> button;
    Ref<Node> finishedStateView;
    Ref<Node> inProgressStateView;

    void Init(bool isScenarioFinished, std::function<void(ScenarioPanelButton&)> onButtonClick);
    void OnButtonClicked();

private:
    void Awake() override;

    std::function<void(ScenarioPanelButton&)> _buttonAction;
};

}  // namespace plonx
