#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/input_ui/touch/input_data.h"
#include "game/objects/geometry/enum_direction.h"

namespace engine {
class UiRect;
}

namespace plonx {

class IntersectionHandler;
struct IntersectionsData;

/// One handle of the resize panel. Its node is a plain graphic that takes hits, with no widget on or above it.
class ResizeObjectSlider final : public Component {
public:
    /// Gets the handle's direction, and the pixels that it has moved outwards on each axis that it changes.
    using ValueChanged = std::function<void(EnumDirection, Vec2)>;

    Ref<UiRect> SelfRectTransform;
    /// The picture, which points right. It is turned outwards and lies just outside the object's rectangle.
    Ref<UiRect> ImageRectTransform;

    void Initialize(IntersectionHandler& intersectionHandler, EnumDirection targetDirection,
                    ValueChanged onValueChanged);

private:
    void OnDisable() override { Release(); }

    void UpdatePosition() const;
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data);
    void OnPointerMove(const InputDataPtr& finger, const IntersectionsData& data) const;
    void Release() { _isRegisteringInput = false; }

    ValueChanged _onSliderValueChanged;
    EnumDirection _targetDirection = EnumDirection::None;
    bool _isRegisteringInput = false;
};

}  // namespace plonx
