#pragma once

#include <memory>
#include <string>

#include "engine/render/textures/texture.h"
#include "engine/storage/record.h"
#include "game/common/prelude.h"

namespace plonx {

class SaveData;

/// A mod as it travels and rests: one JSON text that carries the construction's icon, as Base64 of a PNG, and its
/// saved objects, as the JSON text of a save of their own.
class ModFile final : public Record {
public:
    /// Files come from anywhere, so a larger icon is not decoded.
    static constexpr int MaxIconSide = 2048;

    /// The icon. Not in the file.
    TexturePtr Texture2D;
    /// The construction's objects. Not in the file.
    std::shared_ptr<plonx::SaveData> SaveData;
    std::string Texture2DText;
    std::string SaveDataText;

    /// Empty, for the reader.
    ModFile() = default;
    /// Ready to be written: encodes both.
    ModFile(TexturePtr picture, std::shared_ptr<plonx::SaveData> saveData);

    /// Decodes the two texts into the picture and the save. Throws for a text that is not Base64, a picture that
    /// cannot be decoded and a save that cannot be read.
    ModFile& Load();

    /// The whole ".mod" text.
    std::string ToText();
    /// Reads and loads a ".mod" text, as `Load` throws.
    static std::shared_ptr<ModFile> FromText(std::string_view text);

    void Members(Archive& saved) override;
};

}  // namespace plonx
