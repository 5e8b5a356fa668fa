#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/widgets/pointer_area.h"

namespace plonx {

/// The content of a button or a cell that shows a `Model` anew whenever that changes. Other data leaves it as it is.
template <class Model>
class ModelView : public PointerArea {
public:
    Ref<UiImage> Image;

protected:
    virtual void Show(const Model& model) = 0;

private:
    void OnDataContextChanged() final { Refresh(); }
    void OnDataContextPropertyChanged(BaseViewModel& /*sender*/, std::string_view /*propertyName*/) final { Refresh(); }

    void Refresh() {
        if (const auto model = DataContextAs<Model>()) {
            Show(*model);
        }
    }
};

/// Shows a picture the other way round, or as it is.
inline void SetMirrored(const UiImage& image, bool isMirrored) {
    image.GetNode().SetLocalScale({isMirrored ? -1 : 1, 1, 1});
}

}  // namespace plonx
