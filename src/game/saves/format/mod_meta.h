#pragma once

#include "engine/storage/date_time.h"
#include "game/saves/format/listed_save.h"
#include "game/saves/format/savable_texture_2d.h"

namespace plonx {

/// The ".sm" half of a player's construction. `LocationId` is the construction's own id in the object library.
class ModMeta final : public Record, public ISaveMeta {
public:
    std::optional<SavableTexture2D> PreviewTexture;
    std::optional<SavableTexture2D> IconTexture;
    DateTime LastModificationTime;

    ModMeta() = default;
    ModMeta(std::string name, DateTime lastModificationTime, SavableTexture2D preview, SavableTexture2D icon,
            std::string id);
    /// Stamped with the local time.
    ModMeta(std::string name, TexturePtr previewTexture, TexturePtr iconTexture, std::string id);

    plonx::SaveType SaveType() const override { return plonx::SaveType::Save; }
    std::string Description() const override { return LastModificationTime.ToShortDateText(); }
    SpritePtr PreviewImage() const override;
    /// The picture in the object library, or null.
    SpritePtr IconImage() const;

    void Members(Archive& saved) override;
};

}  // namespace plonx
