#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiToggle;
}  // namespace engine

namespace plonx {

/// Asks before an account is deleted: its delete button works only while a box is ticked.
class PopupWithCheckBox final : public Component {
public:
    Ref<UiButton> _deleteButton;
    Ref<UiButton> _closeButton;
    Ref<UiToggle> _toggle;

    void OnToggleStateChanged(bool state) { ChangeInteractableButton(state); }
    void ChangeInteractableButton(bool state);

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace plonx
