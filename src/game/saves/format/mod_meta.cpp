/*
 * Builds a construction's description, offers its pictures as sprites and names its saved fields.
 */
#include "game/saves/format/mod_meta.h"

namespace plonx {

ModMeta::ModMeta(std::string name, DateTime lastModificationTime, SavableTexture2D preview, SavableTexture2D icon,
                 std::string id)
    : PreviewTexture(std::move(preview)), IconTexture(std::move(icon)), LastModificationTime(lastModificationTime) {
    // Inherited members cannot stand in the initializer list, so they are set here.
    Name = std::move(name);
    LocationId = std::move(id);
}

ModMeta::ModMeta(std::string name, TexturePtr previewTexture, TexturePtr iconTexture, std::string id)
    : ModMeta(std::move(name), DateTime::Now(), SavableTexture2D(std::move(previewTexture)),
              SavableTexture2D(std::move(iconTexture)), std::move(id)) {}

SpritePtr ModMeta::PreviewImage() const {
    // Null either when there is no saved picture or when it holds no texture.
    return PreviewTexture ? PreviewTexture->GetSprite() : nullptr;
}

SpritePtr ModMeta::IconImage() const {
    return IconTexture ? IconTexture->GetSprite() : nullptr;
}

void ModMeta::Members(Archive& saved) {
    // ISaveMeta stores nothing itself, so its Name and LocationId are listed here too.
    saved("Name", Name);
    saved("PreviewTexture", PreviewTexture);
    saved("IconTexture", IconTexture);
    saved("LastModificationTime", LastModificationTime);
    saved("LocationId", LocationId);
}

}  // namespace plonx
