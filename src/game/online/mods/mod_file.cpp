/*
 * Turns a construction's picture and save into one JSON text and back. The two-argument
 * constructor encodes the live objects into the two text fields, Members stores those fields
 * alone, and Load decodes them again. FromText runs Load itself, so its caller gets a file with
 * both objects set, or an exception.
 */
#include "game/online/mods/mod_file.h"

#include <stdexcept>

#include "engine/render/textures/image_codec.h"
#include "engine/storage/base64.h"
#include "engine/storage/record_json.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_data.h"

namespace plonx {

ModFile::ModFile(TexturePtr picture, std::shared_ptr<plonx::SaveData> saveData)
    : Texture2D(std::move(picture)), SaveData(std::move(saveData)) {
    const std::vector<std::uint8_t> png = EncodePng(*Texture2D);
    Texture2DText = EncodeBase64(png);
    SaveDataText = ToJson(SaveData, JsonConstants::DefaultSettings);
}

ModFile& ModFile::Load() {
    const std::vector<std::uint8_t> png = DecodeBase64(Texture2DText);
    // The side limit holds on reading only; the constructor encodes a picture of whatever size it
    // is given.
    Texture2D = DecodeImage(png, MaxIconSide);
    if (!Texture2D) {
        throw std::invalid_argument("The icon of a mod is not a picture");
    }
    SaveData = FromJson<std::shared_ptr<plonx::SaveData>>(SaveDataText, JsonConstants::DefaultSettings);
    if (!SaveData) {
        throw std::invalid_argument("A mod holds no save");
    }
    return *this;
}

std::string ModFile::ToText() {
    // Writes the texts as they stand, so a file whose texts were filled in directly needs no
    // picture or save.
    auto self = std::make_shared<ModFile>(*this);
    return ToJson(self, JsonConstants::DefaultSettings);
}

std::shared_ptr<ModFile> ModFile::FromText(std::string_view text) {
    auto file = FromJson<std::shared_ptr<ModFile>>(text, JsonConstants::DefaultSettings);
    if (!file) {
        throw std::invalid_argument("A mod file is empty");
    }
    file->Load();
    return file;
}

void ModFile::Members(Archive& saved) {
    saved("Texture2DText", Texture2DText);
    saved("SaveDataText", SaveDataText);
}

}  // namespace plonx
