#pragma once

#include <memory>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace plonx {

/// One look of an object, and the swatch that chooses it.
struct ObjectImagesData {
    int Id = 0;
    /// One sprite for each renderer of the object's `SpritesChanger`.
    std::vector<SpritePtr> ObjectImages;
    Color ButtonColor;
    SpritePtr ButtonSprite;
    /// The swatch shows `ButtonSprite` rather than a plain colour.
    bool UseSprite = false;
};

/// The looks of one kind of object, and which of them is spawned.
struct ObjectImagesDataLibrary {
    static constexpr int UnchosenId = 6;

    std::vector<ObjectImagesData> ObjectImagesDatas;
    /// Lasts for the run, and is not saved.
    int LastUsedId = UnchosenId;
    /// The libraries of other objects that follow this one's choice.
    std::vector<std::shared_ptr<ObjectImagesDataLibrary>> Childrens;

    /// The first look with this id, or null.
    const ObjectImagesData* Find(int id) const;
    /// Makes it the look of later spawns, here and in the libraries that follow this one.
    void Choose(int id);
};

}  // namespace plonx
