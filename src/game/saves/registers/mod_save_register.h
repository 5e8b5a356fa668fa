/*
 * Binds the shared register to the folder of the player's constructions and lists it on
 * construction.
 */
#pragma once

#include "game/saves/format/mod_meta.h"
#include "game/saves/registers/base_save_file_register.h"

namespace plonx {

extern template class BaseSaveFileRegister<ModMeta>;

/// The player's constructions.
class ModSaveRegister final : public BaseSaveFileRegister<ModMeta> {
public:
    // Called here because the listing needs this class's override of the folder.
    ModSaveRegister() { ListAtOnce(); }

    std::filesystem::path SaveFolderFullDirectory() const override {
        return FileIoUtil::CurrentDataPath() / "LocalModData";
    }
};

}  // namespace plonx
