/*
 * Lists the scenes named by an authored library instead of searching the folder. Each entry gives
 * one pair of file objects, and once the meta files are loaded, the readable records get their
 * preset's description and mark and are paired with it for lookup. Table and library are matched
 * by index, so both must keep the same order.
 */
#include "game/saves/registers/preset_save_file_register.h"

#include "engine/storage/storage.h"
#include "game/saves/files/save_pair_paths.h"

namespace plonx {

// A null library becomes an empty one, so the loops below need no check.
PresetSaveFileRegister::PresetSaveFileRegister(std::shared_ptr<const PresetDataLibrary> presetDataLibrary)
    : _presetDataLibrary(presetDataLibrary ? std::move(presetDataLibrary) : std::make_shared<PresetDataLibrary>()) {
    ListAtOnce();
}

std::filesystem::path PresetSaveFileRegister::SaveFolderFullDirectory() const {
    return Storage::PackagedFolder() / "Presets";
}

std::shared_ptr<PresetData> PresetSaveFileRegister::GetPresetId(const SaveMeta& saveMeta) const {
    // Compares names, so a record from before a refresh still finds its preset.
    for (const auto& [meta, preset] : _lookupList) {
        if (meta->Name == saveMeta.Name) {
            return preset;
        }
    }
    return nullptr;
}

std::shared_ptr<SaveFile<SaveMeta>> PresetSaveFileRegister::GetMetaFile(const PresetData& presetData) const {
    // Makes a new file object at each call, apart from the one in the table.
    return FilesOf(presetData).Meta;
}

auto PresetSaveFileRegister::FilesOf(const PresetData& presetData) const -> SaveFiles {
    return FilesAt(SavePairPaths(SaveFolderFullDirectory(), presetData.Name));
}

auto PresetSaveFileRegister::LoadSaveFiles() -> Table {
    Table table;
    for (const PresetDataContainer& container : _presetDataLibrary->PresetDataContainers) {
        // No entry is skipped, even if its files are missing, or the indexes would shift.
        table.push_back(FilesOf(*container.PresetData));
    }
    return table;
}

void PresetSaveFileRegister::UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>&, const Table& table) {
    // Each refresh brings new records, so the old pairs are dropped.
    _lookupList.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::shared_ptr<PresetData>& preset = _presetDataLibrary->PresetDataContainers[i].PresetData;
        if (const std::shared_ptr<SaveMeta>& meta = table[i].Meta->FileData()) {
            meta->SetCustomDescription(preset->Description);
            meta->MarkAsPreset();
            _lookupList.emplace_back(meta, preset);
        }
    }
}

}  // namespace plonx
