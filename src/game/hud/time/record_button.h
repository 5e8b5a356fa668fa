#pragma once

#include "game/common/prelude.h"

namespace plonx {

class Button;

/// The time panel's record button: it tells whoever listens that the player asked for a recording.
class RecordButton final : public Component {
public:
    Ref<Button> _button;

private:
    void Start() override;
    void OnClicked();
};

}  // namespace plonx
