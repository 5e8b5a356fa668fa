#pragma once

#include <vector>

#include "engine/ui/controls/ui_button.h"
#include "game/common/prelude.h"

namespace plonx {

class OfflinePopup;

/// Shows its window's offline popup for as long as the device has no network. It sends nothing.
class ConnectionChecker final : public Component {
public:
    Ref<OfflinePopup> _offlinePopup;

private:
    void Update() override { CheckConnection(); }
    void CheckConnection();
};

/// Says that the game server cannot be reached. Its OK closes the windows that it stands for, and then itself.
class OfflinePopup final : public Component {
public:
    std::vector<Ref<ConnectionChecker>> _windows;
    Ref<UiButton> _okButton;

    void OnOkButtonClicked();

private:
    void Start() override;
};

}  // namespace plonx
