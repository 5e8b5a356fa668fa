/*
 * Turns a list of looks into a library of pictures and swatches, in which a look's position is its
 * id.
 */
#include "authored/catalogue/building/looks.h"

namespace plonx {

std::shared_ptr<ObjectImagesDataLibrary> MakeLooks(const std::vector<Look>& looks) {
    auto library = std::make_shared<ObjectImagesDataLibrary>();
    library->LastUsedId = 0;
    for (const Look& look : looks) {
        // The size before the push gives 0, 1, 2 and so on, which is why a `LastUsedId` of 0 means
        // the first look.
        ObjectImagesData data{.Id = static_cast<int>(library->ObjectImagesDatas.size()),
                              .ButtonColor = look.Swatch.value_or(colors::White),
                              .UseSprite = !look.Swatch};
        for (const std::string& picture : look.Pictures) {
            data.ObjectImages.push_back(Sprite::Load(picture));
        }
        // Throws for a look without pictures, even if it has a swatch colour.
        data.ButtonSprite = data.ObjectImages.at(0);
        library->ObjectImagesDatas.push_back(std::move(data));
    }
    return library;
}

}  // namespace plonx
