#pragma once

#include <string>

#include "game/hud/panels/model_view.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {

/// One group of the library.
struct LibraryGroupViewModel {
    SpritePtr Sprite;
    ObjectGroup Group = ObjectGroup::Living;
    /// How many items it has.
    int Count = 0;
    std::string PathForTutorial;
};

/// The content of a group's cell.
class LibraryGroupViewItem final : public ModelView<LibraryGroupViewModel> {
public:
    Ref<UiText> Count;

private:
    void Show(const LibraryGroupViewModel& model) override {
        Image->Sprite = model.Sprite;
        Count->SetText(std::to_string(model.Count));
    }
};

}  // namespace plonx
