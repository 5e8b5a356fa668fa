#pragma once

#include "game/saves/format/save_meta.h"
#include "game/saves/registers/base_save_file_register.h"

namespace plonx {

extern template class BaseSaveFileRegister<SaveMeta>;

/// The player's saves, with the autosaves listed first.
class SaveRegister final : public BaseSaveFileRegister<SaveMeta> {
public:
    SaveRegister();

    std::filesystem::path SaveFolderFullDirectory() const override;

private:
    void UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table& table) override;
};

}  // namespace plonx
