#pragma once

#include "game/input_ui/widgets/ui_element.h"

namespace plonx {

/// An element that takes the focus when the pointer comes to it, and is told when that arrives and leaves.
class PointerArea : public UIElement {
public:
    /// An element that is hovered together with this one, such as the list cell around it.
    Ref<UIElement> HoverDataProviderOverride;

    HoverDataPtr GetHoverData() override;
    virtual void OnHoverIn() {}
    virtual void OnHoverOut() {}
};

/// An area that hands its data context on to the element which draws its content.
class ContentControl : public PointerArea {
public:
    Ref<UIElement> ContentTemplate;

protected:
    void OnDataContextChanged() override;
};

}  // namespace plonx
