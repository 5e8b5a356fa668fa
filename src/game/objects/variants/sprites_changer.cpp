/*
 * Carries the choice of a look from the library to an object's renderers. A new runtime model
 * takes the library's last used id, and ApplyModels later turns the model's id into sprites. Both
 * find the library through the controller's default model.
 */
#include "game/objects/variants/sprites_changer.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/object_controller.h"
#include "game/objects/variants/object_images_data.h"

namespace plonx {

const SavedType<SpriteSaverInitializationModel> SpriteSaverInitializationType("SpriteSaverInitializationModel");
const SavedType<SpriteSaverRuntimeModel> SpriteSaverRuntimeType("SpriteSaverRuntimeModel");

void SpriteSaverRuntimeModel::Members(Archive& saved) {
    saved("ID", ID);
}

void SpritesChanger::Validate() {
    if (!_controller) {
        _controller = GetNode().GetComponentInParent<ObjectController>();
    }
}

std::shared_ptr<SpriteSaverRuntimeModel> SpritesChanger::CreateRuntimeModel() {
    auto model = std::make_shared<SpriteSaverRuntimeModel>();
    // Without a library the id keeps its default of 0.
    if (const ObjectImagesDataLibrary* library = FindLibrary()) {
        model->ID = library->LastUsedId;
    }
    return model;
}

void SpritesChanger::ApplyModels() {
    const ObjectImagesDataLibrary* library = FindLibrary();
    const ObjectImagesData* look = library ? library->Find(RuntimeModel()->ID) : nullptr;
    // With no library, or an id that it does not hold, the renderers keep the sprites they have.
    if (!look) {
        return;
    }
    // The shorter list sets the limit: with three renderers and two sprites, the third renderer
    // keeps its own.
    for (std::size_t i = 0; i < std::min(_spriteRenderer.size(), look->ObjectImages.size()); ++i) {
        if (_spriteRenderer[i]) {
            _spriteRenderer[i]->SetSprite(look->ObjectImages[i]);
        }
    }
}

const ObjectImagesDataLibrary* SpritesChanger::FindLibrary() const {
    // The cast gives null for a model that is not an ObjectData, and such an object counts as
    // having no library.
    const auto record = std::dynamic_pointer_cast<ObjectData>(_controller->DefaultInitializationModel());
    return record ? record->ObjectImagesDataLibrary.get() : nullptr;
}

}  // namespace plonx
