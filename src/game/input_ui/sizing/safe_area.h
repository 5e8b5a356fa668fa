#pragma once

#include "engine/ui/ui_rect.h"
#include "game/common/prelude.h"

namespace plonx {

/// Anchors a child of a canvas to the part of the screen that no notch hides.
void AnchorToSafeArea(UiRect& rect);

/// Anchors its own rectangle to the part of the screen that no notch hides, once, when it wakes.
class UIAreaSafer final : public Component {
    void Awake() override;
};

/// The same for another rectangle.
class SavedZoneComponent final : public Component {
public:
    Ref<UiRect> _rectTransform;

private:
    void Awake() override;
};

}  // namespace plonx
