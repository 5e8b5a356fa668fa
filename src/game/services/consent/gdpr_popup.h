#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
}

namespace plonx {

class GDPRService;

/// The privacy terms, with one button that accepts them. It closes by itself if they were accepted before.
class GDPRPopup final : public Component {
public:
    Ref<UiButton> _okButton;

    /// Raised after the popup has removed itself.
    Event<> OnClosed;

    void ClosePopup();
    void OnOkClicked();

private:
    void Construct(Container& container) override;
    void Start() override;

    GDPRService* _gDPRService = nullptr;
};

}  // namespace plonx
