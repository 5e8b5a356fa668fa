#pragma once

#include <utility>

#include "game/saves/registers/preset_data.h"
#include "game/saves/registers/save_register.h"

namespace plonx {

/// The presets that come with the game. Their names come from the library, since a packaged folder cannot be listed
/// everywhere. One whose meta file cannot be read is left out. Nothing is ever written here.
class PresetSaveFileRegister final : public BaseSaveFileRegister<SaveMeta> {
public:
    /// Without a library nothing is listed.
    explicit PresetSaveFileRegister(std::shared_ptr<const PresetDataLibrary> presetDataLibrary);

    std::filesystem::path SaveFolderFullDirectory() const override;

    /// The preset whose meta record has the same name, or null.
    std::shared_ptr<PresetData> GetPresetId(const SaveMeta& saveMeta) const;

    /// A new file object, with nothing read.
    std::shared_ptr<SaveFile<SaveMeta>> GetMetaFile(const PresetData& presetData) const;

private:
    SaveFiles FilesOf(const PresetData& presetData) const;
    Table LoadSaveFiles() override;
    void UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table& table) override;

    std::shared_ptr<const PresetDataLibrary> _presetDataLibrary;
    std::vector<std::pair<std::shared_ptr<SaveMeta>, std::shared_ptr<PresetData>>> _lookupList;
};

}  // namespace plonx
