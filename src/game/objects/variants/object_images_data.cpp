/*
 * Looks up a look by its id and passes a choice on to the libraries that follow.
 */
#include "game/objects/variants/object_images_data.h"

#include <algorithm>

namespace plonx {

const ObjectImagesData* ObjectImagesDataLibrary::Find(int id) const {
    const auto found = std::ranges::find(ObjectImagesDatas, id, &ObjectImagesData::Id);
    return found == ObjectImagesDatas.end() ? nullptr : &*found;
}

void ObjectImagesDataLibrary::Choose(int id) {
    LastUsedId = id;
    // The field is set directly rather than through Choose, so only direct followers change and
    // two libraries that list each other cannot recurse.
    for (const auto& child : Childrens) {
        child->LastUsedId = id;
    }
}

}  // namespace plonx
