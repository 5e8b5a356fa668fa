/*
 * Builds the description of a location save and ties its fields to the names they are stored
 * under. The text and picture shown for a save are worked out from those fields at each call.
 */
#include "game/saves/format/save_meta.h"

namespace plonx {

void CameraData::Members(Archive& saved) {
    saved("CurrentZoom", CurrentZoom);
    saved("CurrentPosition", CurrentPosition);
}

SaveMeta::SaveMeta(std::string name, TexturePtr previewTexture, std::string locationId,
                   const plonx::CameraData& cameraData, plonx::LocationParamsData locationParamsData)
    : PreviewTexture(std::move(previewTexture)),
      LastModificationTime(DateTime::Now()),
      LocationParamsData(std::move(locationParamsData)),
      CameraData(cameraData) {
    // These two belong to a base, whose members an initializer list cannot name.
    Name = std::move(name);
    LocationId = std::move(locationId);
}

std::string SaveMeta::Description() const {
    // An empty custom text counts as none, so clearing it brings the date back.
    return CustomDescription.empty() ? LastModificationTime.ToShortDateText() : CustomDescription;
}

SpritePtr SaveMeta::PreviewImage() const {
    return PreviewTexture ? PreviewTexture->GetSprite() : nullptr;
}

void SaveMeta::Members(Archive& saved) {
    saved("Name", Name);
    saved("PreviewTexture", PreviewTexture);
    saved("LastModificationTime", LastModificationTime);
    saved("LocationId", LocationId);
    saved("LocationParamsData", LocationParamsData);
    saved("CameraData", CameraData);
    saved("CustomDescription", CustomDescription);
    saved("IsPreset", IsPreset);
    saved("IsAutoSave", IsAutoSave);
}

}  // namespace plonx
