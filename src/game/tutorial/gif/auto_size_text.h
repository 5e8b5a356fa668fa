#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

/// Keeps a text's box as tall as its lines, up to a limit, at the width that it has.
class AutoSizeText final : public Component {
public:
    Ref<UiText> text;
    float maxHeight = 400;

private:
    void Awake() override;
    void Update() override;

    Ref<UiRect> _rect;
};

}  // namespace plonx
