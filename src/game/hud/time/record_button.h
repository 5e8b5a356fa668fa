#pragma once

#include "game/common/prelude.h"

namespace plonx {

class Button;
class TimeScalePanel;

/// The time panel's record button: it hides the panel, so that the recording shows the game, and tells whoever
/// listens that the player asked for a recording.
class RecordButton final : public Component {
public:
    Ref<Button> _button;
    Ref<TimeScalePanel> _panel;

private:
    void Start() override;
    void OnClicked();
};

}  // namespace plonx
