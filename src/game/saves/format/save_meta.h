#pragma once

#include "engine/storage/date_time.h"
#include "game/saves/format/listed_save.h"
#include "game/saves/format/location_params_data.h"
#include "game/saves/format/savable_texture_2d.h"

namespace plonx {

/// Where the camera stood when a location was saved.
struct CameraData {
    /// 0 means that the camera is to be left where it is.
    float CurrentZoom = 0;
    SimplifiedVector3 CurrentPosition;

    void Members(Archive& saved);
};

/// The ".sm" half of a location save: everything but its objects. Its name is also the base name of both files.
class SaveMeta final : public Record, public ISaveMeta {
public:
    std::optional<SavableTexture2D> PreviewTexture;
    DateTime LastModificationTime;
    std::optional<plonx::LocationParamsData> LocationParamsData;
    std::optional<plonx::CameraData> CameraData;
    std::string CustomDescription;
    bool IsPreset = false;
    bool IsAutoSave = false;

    SaveMeta() = default;
    /// Stamped with the local time.
    SaveMeta(std::string name, TexturePtr previewTexture, std::string locationId, const plonx::CameraData& cameraData,
             plonx::LocationParamsData locationParamsData);

    void SetCustomDescription(std::string text) { CustomDescription = std::move(text); }
    void MarkAsPreset() { IsPreset = true; }
    void MarkAsAutoSave() { IsAutoSave = true; }

    plonx::SaveType SaveType() const override { return plonx::SaveType::Save; }
    /// The custom description, or else the date.
    std::string Description() const override;
    SpritePtr PreviewImage() const override;

    void Members(Archive& saved) override;
};

}  // namespace plonx
