#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
}

namespace plonx {

/// A simple popup, outside the widget framework: a panel that a close button switches off.
class BaseWindow : public Component {
public:
    /// Optional.
    Ref<UiButton> closeButton;
    Ref<Node> mainPanel;

    virtual void OpenPanel() = 0;

protected:
    /// Wires the close button.
    virtual void OnAwake();
    virtual void OnCloseButtonClicked();

private:
    void Awake() final { OnAwake(); }
};

}  // namespace plonx
